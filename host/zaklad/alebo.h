// The one result type of the host: a value or one Slovak error text. Commands, the units behind
// them and the bridge's answers all report failures this way, never by throwing past a boundary.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qln {

template <class T>
struct Alebo {
    std::optional<T> hodnota;
    std::string chyba;

    static Alebo ok(T h) { return {std::move(h), {}}; }
    static Alebo zle(std::string text) { return {std::nullopt, std::move(text)}; }
    explicit operator bool() const { return hodnota.has_value(); }
    const T& operator*() const { return *hodnota; }
    T& operator*() { return *hodnota; }
    const T* operator->() const { return &*hodnota; }
};

// An action with nothing to answer: it happened, or it failed with the text.
template <>
struct Alebo<void> {
    bool uspesne = true;
    std::string chyba;

    static Alebo ok() { return {true, {}}; }
    static Alebo zle(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return uspesne; }
};

}  // namespace qln
