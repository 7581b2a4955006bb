// Throughput of nacitaj_subory on 2,000 files of 20 KB and 20 files of 5 MB, against the machine's own
// yardstick: cat of the same files piped into base64. Prints figures, asserts nothing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "json_text.h"
#include "prikazy_suborov.h"

namespace fs = std::filesystem;
using Hodiny = std::chrono::steady_clock;

namespace {

// Runs f the given number of times and answers the shortest run in seconds; the start value 1e30
// lies above any real run, so one repetition answers that run's own time.
double najlepsi_cas(int opakovania, const std::function<void()>& f) {
    double najlepsi = 1e30;
    for (int i = 0; i < opakovania; ++i) {
        const auto od = Hodiny::now();
        f();
        najlepsi = std::min(najlepsi, std::chrono::duration<double>(Hodiny::now() - od).count());
    }
    return najlepsi;
}

// Writes pocet files of velkost bytes, named f0.xml, f1.xml and so on, and answers their paths in
// creation order.
std::vector<std::string> vytvor(const fs::path& priecinok, int pocet, std::size_t velkost, std::mt19937& gen) {
    fs::create_directories(priecinok);
    std::vector<std::string> cesty;
    std::string data(velkost, '\0');
    for (int i = 0; i < pocet; ++i) {
        // Each byte is '<' plus 0..63, that is 0x3C to 0x7B, all printable ASCII.
        for (auto& c : data) c = static_cast<char>('<' + gen() % 64);
        const auto cesta = (priecinok / ("f" + std::to_string(i) + ".xml")).string();
        std::ofstream(cesta, std::ios::binary) << data;
        cesty.push_back(cesta);
    }
    return cesty;
}

void spusti(const std::string& prikaz) {
    // A failed command is reported on stderr, but its time still counts.
    if (std::system(prikaz.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", prikaz.c_str());
}

// Totals the files in MB (10^6 bytes), then times five interleaved rounds of the shell pipelines
// and of the command with and without serializing its answer.
void zmeraj(const char* nazov, const fs::path& priecinok, const std::vector<std::string>& cesty, std::size_t davka) {
    double mb = 0;
    for (const auto& c : cesty) mb += static_cast<double>(fs::file_size(c)) / 1e6;
    const std::string subory = "find '" + priecinok.string() + "' -type f -print0 | xargs -0 cat";
    // With 2,000 paths and batches of 200 this makes 10 calls; with 20 paths, one call. When
    // aj_json is set, an empty answer text aborts the run.
    auto volania = [&](bool aj_json) {
        for (std::size_t od = 0; od < cesty.size(); od += davka) {
            qln::Json argumenty = {{"cesty", qln::Json::array()}};
            for (std::size_t i = od; i < std::min(cesty.size(), od + davka); ++i) argumenty["cesty"].push_back(cesty[i]);
            const auto v = qln::nacitaj_subory(argumenty, {});
            if (aj_json && qln::json_text(v.hodnota).empty()) std::abort();
        }
    };
    // Rounds interleave the yardstick and the command, so a busy moment on a shared machine hits both;
    // the best time of each counts.
    double cat = 1e30, meradlo = 1e30, prikaz = 1e30, s_json = 1e30;
    for (int kolo = 0; kolo < 5; ++kolo) {
        cat = std::min(cat, najlepsi_cas(1, [&] { spusti(subory + " > /dev/null"); }));
        meradlo = std::min(meradlo, najlepsi_cas(1, [&] { spusti(subory + " | base64 -w0 > /dev/null"); }));
        prikaz = std::min(prikaz, najlepsi_cas(1, [&] { volania(false); }));
        s_json = std::min(s_json, najlepsi_cas(1, [&] { volania(true); }));
    }
    // Every rate is the total MB divided by the best time. The percentage is meradlo / prikaz *
    // 100, so a yardstick of 0.5 s against a command of 0.25 s shows 200 %.
    std::printf("%s: %.1f MB\n", nazov, mb);
    std::printf("  cat > /dev/null              %8.1f MB/s\n", mb / cat);
    std::printf("  cat | base64 (yardstick)     %8.1f MB/s\n", mb / meradlo);
    std::printf("  nacitaj_subory               %8.1f MB/s  = %5.0f %% of the yardstick\n", mb / prikaz,
                100.0 * meradlo / prikaz);
    std::printf("  nacitaj_subory + json_text   %8.1f MB/s  = %5.0f %% of the yardstick\n", mb / s_json,
                100.0 * meradlo / s_json);
    // One row for the benchmark table (scripts/bench.sh).
    std::printf("@@bench {\"figure\":\"host read with JSON answer (nacitaj_subory), %s\",\"value\":%.2f,\"unit\":\"MB/s\","
                "\"yardstick\":\"cat | base64, %.1f MB/s\",\"ratio\":%.3f}\n",
                nazov, mb / s_json, mb / meradlo, meradlo / s_json);
}

}  // namespace

int main() {
    std::string vzor = (fs::temp_directory_path() / "qln-bench-XXXXXX").string();
    if (!::mkdtemp(vzor.data())) return 1;
    const fs::path koren = vzor;
    // A fixed seed gives the same file contents on every run; the large files continue the same
    // generator after the small ones.
    std::mt19937 gen(1);
    const auto male = vytvor(koren / "male", 2000, 20'000, gen);
    const auto velke = vytvor(koren / "velke", 20, 5'000'000, gen);
    // Batches as the page sends them: 200 paths per call.
    zmeraj("2,000 files of 20 KB", koren / "male", male, 200);
    zmeraj("20 files of 5 MB", koren / "velke", velke, 200);
    // Removes the whole temporary tree with every file created above.
    fs::remove_all(koren);
    return 0;
}
