// Owning handles for GLib/GTK objects, so every reference is released on every path.
#pragma once

#include <memory>

#include <glib-object.h>
#include <glib.h>

namespace qln {

// Skips null, so an empty handle is allowed; g_object_unref drops exactly one reference, so the
// pointer given to a GObjPtr must be a reference the caller owns, such as a fresh object or one
// taken with g_object_ref.
struct GObjectUvolni {
    void operator()(gpointer p) const { if (p) g_object_unref(p); }
};
template <class T>
using GObjPtr = std::unique_ptr<T, GObjectUvolni>;

// g_free already accepts null, so no check is needed here.
struct GFreeUvolni {
    void operator()(gpointer p) const { g_free(p); }
};
using GText = std::unique_ptr<gchar, GFreeUvolni>;

struct GErrorUvolni {
    void operator()(GError* e) const { if (e) g_error_free(e); }
};
using GChyba = std::unique_ptr<GError, GErrorUvolni>;

struct GVariantUvolni {
    void operator()(GVariant* v) const { if (v) g_variant_unref(v); }
};
using GVariantPtr = std::unique_ptr<GVariant, GVariantUvolni>;

// g_strfreev frees each string and then the array itself, so the array must end with a null entry.
struct GStrvUvolni {
    void operator()(gchar** v) const { g_strfreev(v); }
};
using GStrv = std::unique_ptr<gchar*, GStrvUvolni>;

struct GBytesUvolni {
    void operator()(GBytes* b) const { if (b) g_bytes_unref(b); }
};
using GBytesPtr = std::unique_ptr<GBytes, GBytesUvolni>;

// Fills a GError** and takes ownership afterwards: `GChybaOut e; f(..., e.out()); if (e) ...`.
class GChybaOut {
public:
    // Each GChybaOut is for one call: GLib expects the slot to still be null when it is passed in.
    GError** out() { return &surova_; }
    explicit operator bool() const { return surova_ != nullptr; }
    // Gives empty text rather than null when no error is set, so the result can go straight into a
    // format string.
    const char* sprava() const { return surova_ ? surova_->message : ""; }
    ~GChybaOut() { if (surova_) g_error_free(surova_); }
    GChybaOut() = default;
    GChybaOut(const GChybaOut&) = delete;
    GChybaOut& operator=(const GChybaOut&) = delete;
private:
    GError* surova_ = nullptr;
};

}  // namespace qln
