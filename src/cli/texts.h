// The command line's texts are a section of the one catalogue of texts.
#pragma once

#include "core/messages.h"
