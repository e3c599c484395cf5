// Product code that reaches for the tests' headers: both includes are offences.
#include "core/ThingForTests.h"
#include "ui/internal/Probe.h"
