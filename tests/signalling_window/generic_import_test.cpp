#include "signalling_fixture.h"
