/*
 * Program entry point: passes the arguments to qln::spusti and returns its exit code.
 */
#include "lib/aplikacia.h"

int main(int argc, char** argv) { return qln::spusti(argc, argv); }
