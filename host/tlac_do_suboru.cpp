/*
 * Prints a web view into the PDF file named by an environment variable, only when the view is
 * under automation and with no dialog. The job writes to that name plus ".part". When the
 * operation signals finished, the callback reads the variable again and renames the partial file
 * to the final name. So the final name only ever holds a finished job.
 */
#include "tlac_do_suboru.h"

#include <memory>
#include <string>

#include <glib/gstdio.h>

#include "zaklad/glib_ptr.h"

namespace qln {

namespace {

constexpr const char* PREMENNA = "QLN_TLAC_DO_PDF";

void skoncena(WebKitPrintOperation*, gpointer) {
    // The target is read from the environment again, so the variable must still be set when the
    // job finishes.
    const std::string ciel = g_getenv(PREMENNA);
    if (g_rename((ciel + ".part").c_str(), ciel.c_str()) != 0) g_warning("print to %s left no file", ciel.c_str());
}

}  // namespace

bool tlac_do_pdf_pre_testy(WebKitWebView* web) {
    const gchar* ciel = g_getenv(PREMENNA);
    if (!ciel || !web || !webkit_web_view_is_controlled_by_automation(web)) return false;
    // A relative path gets no file URI, so the call answers false and prints nothing.
    GText uri(g_filename_to_uri((std::string(ciel) + ".part").c_str(), nullptr, nullptr));
    if (!uri) return false;
    GObjPtr<GtkPrintSettings> nastavenia(gtk_print_settings_new());
    gtk_print_settings_set_printer(nastavenia.get(), "Print to File");
    gtk_print_settings_set(nastavenia.get(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gtk_print_settings_set(nastavenia.get(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri.get());
    GPtr<GtkPaperSize, gtk_paper_size_free> a4(gtk_paper_size_new(GTK_PAPER_NAME_A4));
    GObjPtr<GtkPageSetup> strana(gtk_page_setup_new());
    gtk_page_setup_set_paper_size(strana.get(), a4.get());
    GObjPtr<WebKitPrintOperation> operacia(webkit_print_operation_new(web));
    webkit_print_operation_set_print_settings(operacia.get(), nastavenia.get());
    webkit_print_operation_set_page_setup(operacia.get(), strana.get());
    // No user data is passed: the callback finds the file name through the environment alone.
    g_signal_connect(operacia.get(), "finished", G_CALLBACK(skoncena), nullptr);
    // The operation keeps itself alive until the job has finished.
    webkit_print_operation_print(operacia.get());
    return true;
}

}  // namespace qln
