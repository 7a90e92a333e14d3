/*
 * Passes the command line to app::runApplication, whose result becomes the process's exit status.
 */
#include "app/application.h"

int main(int argc, char** argv) { return app::runApplication(argc, argv); }
