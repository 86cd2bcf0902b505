// The classic desktop controls the windows are built from, and the helpers
// that place them: bitmap buttons, drop-down lists, bevelled panels,
// labels, group boxes and scroll bars, one file each.
#pragma once

#include "app/controls/bitbtn.h"
#include "app/controls/combobox.h"
#include "app/controls/groupbox.h"
#include "app/controls/icons.h"
#include "app/controls/label.h"
#include "app/controls/panel.h"
#include "app/controls/scrollbar.h"
#include "app/controls/windowsetup.h"
