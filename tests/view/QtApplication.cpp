// The QApplication the tests of this folder run under.
#include "tests/support/QtTestApplication.h"
