// A test: free to include any header for the tests.
#include "core/ThingForTests.h"
