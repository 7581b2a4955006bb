// Owning handles for GLib, GTK and WebKit objects, so every reference is released on every path.
// One idiom: a unique_ptr whose deleter is the type's own release function.
#pragma once

#include <memory>

#include <glib-object.h>
#include <glib.h>

namespace qln {

template <auto Uvolni>
struct Uvolnovac {
    template <class T>
    void operator()(T* p) const {
        if (p) Uvolni(p);
    }
};
// For types with their own release function: GPtr<GDir, g_dir_close>, GPtr<WebKitUserScript, webkit_user_script_unref>.
template <class T, auto Uvolni>
using GPtr = std::unique_ptr<T, Uvolnovac<Uvolni>>;

template <class T>
using GObjPtr = GPtr<T, g_object_unref>;
using GText = GPtr<gchar, g_free>;
using GChyba = GPtr<GError, g_error_free>;
using GVariantPtr = GPtr<GVariant, g_variant_unref>;
using GStrv = GPtr<gchar*, g_strfreev>;
using GBytesPtr = GPtr<GBytes, g_bytes_unref>;

// Fills a GError** and takes ownership afterwards: `GChybaOut e; f(..., e.out()); if (e) ...`.
class GChybaOut {
public:
    GError** out() { return &surova_; }
    explicit operator bool() const { return surova_ != nullptr; }
    const char* sprava() const { return surova_ ? surova_->message : ""; }
    ~GChybaOut() { if (surova_) g_error_free(surova_); }
    GChybaOut() = default;
    GChybaOut(const GChybaOut&) = delete;
    GChybaOut& operator=(const GChybaOut&) = delete;
private:
    GError* surova_ = nullptr;
};

}  // namespace qln
