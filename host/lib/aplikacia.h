// Start-up of the desktop program: single instance, state, queued paths, the main window, the loop.
#pragma once

namespace qln {

// Runs the program; answers the process exit status.
int spusti(int argc, char** argv);

}  // namespace qln
