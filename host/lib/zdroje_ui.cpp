/*
 * Serves the UI documents linked into the executable. Each document is a Brotli stream between a
 * start symbol and an end symbol, and it is decompressed in full on every request for its path.
 * The content security policy combines fixed directives with the script hashes the build lists, so
 * an inline script runs only when its hash is listed.
 */
#include "zdroje_ui.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <brotli/decode.h>

// Linked in from the generated assembly that includes the build's outputs byte for byte.
extern "C" {
// Each document is the byte range from its symbol up to its _koniec symbol; no terminator is
// assumed.
extern const char qln_index_br[];
extern const char qln_index_br_koniec[];
extern const char qln_samostatny_br[];
extern const char qln_samostatny_br_koniec[];
extern const char qln_hash_skriptu[];
extern const char qln_hash_skriptu_koniec[];
}

namespace qln {

std::string rozbal_brotli(std::string_view zbalene) {
    // The decoder state is destroyed on every exit, including a throw.
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> stav(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    if (!stav) throw std::runtime_error("brotli: nedostatok pamäte");
    std::string vystup;
    // Output is drained in 64 KiB blocks until the stream ends.
    std::vector<uint8_t> blok(1 << 16);
    size_t zostava_vstup = zbalene.size();
    auto* vstup = reinterpret_cast<const uint8_t*>(zbalene.data());
    for (;;) {
        size_t zostava_vystup = blok.size();
        uint8_t* ciel = blok.data();
        BrotliDecoderResult r = BrotliDecoderDecompressStream(stav.get(), &zostava_vstup, &vstup,
                                                              &zostava_vystup, &ciel, nullptr);
        // Appends only what this call wrote: the block size minus the space left.
        vystup.append(reinterpret_cast<const char*>(blok.data()), blok.size() - zostava_vystup);
        if (r == BROTLI_DECODER_RESULT_SUCCESS) return vystup;
        // Needing more output just loops for another block. Needing input when none is left means
        // the stream is truncated.
        if (r == BROTLI_DECODER_RESULT_ERROR ||
            (r == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT && zostava_vstup == 0)) {
            throw std::runtime_error("brotli: poškodené dáta");
        }
    }
}

std::string politika_obsahu() {
    // The build lists the hashes of the document's scripts, separated by spaces.
    std::string hashe;
    // Example: "h1 h2" gives " 'h1' 'h2'"; empty pieces left by doubled spaces are skipped.
    const std::string zoznam(qln_hash_skriptu, qln_hash_skriptu_koniec);
    for (size_t od = 0; od < zoznam.size();) {
        size_t koniec = zoznam.find(' ', od);
        if (koniec == std::string::npos) koniec = zoznam.size();
        if (koniec > od) hashe += " '" + zoznam.substr(od, koniec - od) + "'";
        // After the last piece, od becomes size + 1, which ends the loop.
        od = koniec + 1;
    }
    return std::string("base-uri 'none'; ") +
           "connect-src 'self' ipc: " + ADRESA_MOSTA + "; " +
           "default-src 'self'; "
           "font-src 'self' data:; "
           "form-action 'none'; "
           "frame-src 'self' data: blob:; "
           "img-src 'self' data: blob:; "
           "media-src 'self' data: blob:; "
           "object-src 'none'; "
           "script-src 'self'" + hashe + "; " +
           "style-src 'self' 'unsafe-inline'; "
           "worker-src 'self' blob:";
}

std::optional<ZdrojUi> zdroj_ui(std::string_view cesta) {
    std::string_view zbalene;
    if (cesta == "/index.html") {
        zbalene = std::string_view(qln_index_br, static_cast<size_t>(qln_index_br_koniec - qln_index_br));
    } else if (cesta == "/quillon.html") {
        zbalene = std::string_view(qln_samostatny_br,
                                   static_cast<size_t>(qln_samostatny_br_koniec - qln_samostatny_br));
    } else {
        return std::nullopt;
    }
    // Decompression errors propagate as std::runtime_error to the caller.
    return ZdrojUi{"text/html; charset=utf-8", rozbal_brotli(zbalene)};
}

}  // namespace qln
