// A unit that defines what its header for the tests declares: allowed.
#include "core/ThingForTests.h"
