// Printing into a PDF file for the desktop tests: under automation the engine ignores a page's print
// request, and a print dialog could not be answered anyway.
#pragma once

#include <webkit2/webkit2.h>

namespace qln {

// With QLN_TLAC_DO_PDF set and the view under automation, prints the view into that PDF file without
// a dialog and answers true; the file takes its name only once the job has finished. Otherwise does
// nothing and answers false.
bool tlac_do_pdf_pre_testy(WebKitWebView* web);

}  // namespace qln
