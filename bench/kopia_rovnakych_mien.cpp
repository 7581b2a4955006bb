// Sorted copy of 10,000 different files that share one name into one folder (kopiruj_subory_do, one
// call as the page makes it), and the same call again, when every file is found already there.
// Yardstick: cp -r of the same files (each in its own folder, so no names collide). Prints figures, asserts nothing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "zapis.h"

namespace fs = std::filesystem;
using Hodiny = std::chrono::steady_clock;

int main(int argc, char** argv) {
    const int pocet = argc > 1 ? std::atoi(argv[1]) : 10'000;
    std::string vzor = (fs::temp_directory_path() / "qln-bench-XXXXXX").string();
    if (!::mkdtemp(vzor.data())) return 1;
    const fs::path koren = vzor;
    std::vector<std::string> zdroje;
    std::vector<qln::PolozkaKopie> polozky;
    for (int i = 0; i < pocet; ++i) {
        const fs::path priecinok = koren / "zdroj" / std::to_string(i);
        fs::create_directories(priecinok);
        zdroje.push_back((priecinok / "faktura.xml").string());
        // Equal sizes, so that only the bytes tell the files apart.
        char text[64];
        std::snprintf(text, sizeof text, "<Invoice><ID>%08d</ID></Invoice>\n", i);
        std::ofstream(zdroje.back(), std::ios::binary) << text;
    }
    for (const auto& z : zdroje) polozky.push_back({z, "2024/2024-01/faktura.xml"});

    auto cas = [](auto&& f) {
        const auto od = Hodiny::now();
        f();
        return std::chrono::duration<double>(Hodiny::now() - od).count();
    };
    const std::string cp = "cp -r '" + (koren / "zdroj").string() + "' '" + (koren / "cp").string() + "'";
    const double meradlo = cas([&] { if (std::system(cp.c_str()) != 0) std::abort(); });
    qln::VysledokKopie prva, druha;
    const double kopia = cas([&] { prva = qln::kopiruj_subory_do((koren / "ciel").string(), polozky); });
    const double znova = cas([&] { druha = qln::kopiruj_subory_do((koren / "ciel").string(), polozky); });
    std::printf("%d same-named files: copied %llu, errors %zu in %.2f s; again: skipped %llu in %.2f s; cp -r %.2f s\n", pocet,
                static_cast<unsigned long long>(prva.skopirovane), prva.chyby.size(), kopia,
                static_cast<unsigned long long>(druha.preskocene), znova, meradlo);
    std::printf("@@bench {\"figure\":\"sorted copy of %d same-named files (kopiruj_subory)\",\"value\":%.2f,\"unit\":\"s\","
                "\"yardstick\":\"cp -r of the files, %.2f s\",\"ratio\":%.3f}\n",
                pocet, kopia, meradlo, kopia / meradlo);
    std::printf("@@bench {\"figure\":\"the same sorted copy again, all found (kopiruj_subory)\",\"value\":%.2f,\"unit\":\"s\","
                "\"yardstick\":\"cp -r of the files, %.2f s\",\"ratio\":%.3f}\n",
                znova, meradlo, znova / meradlo);
    fs::remove_all(koren);
    return 0;
}
