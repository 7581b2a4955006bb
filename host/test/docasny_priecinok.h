// A real temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qln::test {

namespace fs = std::filesystem;

// Owns one folder made by mkdtemp; copying is deleted so the folder is removed exactly once.
class DocasnyPriecinok {
public:
    DocasnyPriecinok() {
        std::string vzor = (fs::temp_directory_path() / "qln-test-XXXXXX").string();
        // Throws when the folder cannot be made, so a test never runs without one.
        if (!::mkdtemp(vzor.data())) throw std::runtime_error("mkdtemp");
        cesta_ = vzor;
    }
    ~DocasnyPriecinok() {
        std::error_code e;
        // Owner permissions are added back first so removal still succeeds after a test took them
        // away; the error_code overloads keep the destructor from throwing.
        fs::permissions(cesta_, fs::perms::owner_all, fs::perm_options::add, e);
        fs::remove_all(cesta_, e);
    }
    DocasnyPriecinok(const DocasnyPriecinok&) = delete;
    DocasnyPriecinok& operator=(const DocasnyPriecinok&) = delete;

    const fs::path& cesta() const { return cesta_; }
    std::string operator/(const std::string& relativna) const { return (cesta_ / relativna).string(); }

private:
    fs::path cesta_;
};

inline void zapis(const fs::path& cesta, const std::string& obsah) {
    // Missing parent folders are created first, and binary mode keeps the bytes exact.
    fs::create_directories(cesta.parent_path());
    std::ofstream(cesta, std::ios::binary) << obsah;
}

inline std::string precitaj(const fs::path& cesta) {
    std::ifstream in(cesta, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace qln::test
