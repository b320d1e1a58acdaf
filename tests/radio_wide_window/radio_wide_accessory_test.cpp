#include "radio_wide_fixture.h"
