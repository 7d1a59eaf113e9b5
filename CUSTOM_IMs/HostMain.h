#pragma once
#include "HostEdition.h"

// A host program's whole main: the application, the window of the edition and the event loop.
int HostMain(int argc, char** argv, HostEdition edition);
