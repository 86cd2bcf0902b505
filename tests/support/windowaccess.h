// Tests reach the windows' controls here, to type, click and read what the
// user would; the windows keep them to themselves otherwise.
#pragma once

#include "app/cis2001.h"
#include "app/not95.h"
#include "app/projectwindow.h"

namespace korvena::test {

class WindowAccess {
public:
    static Form1Controls &controls(TForm1 &form) { return form.ui; }
    static Form2Controls &controls(TForm2 &form) { return form.ui; }
    static ProjectWindowControls &controls(ProjectWindow &window) { return window.ui; }
    /// What the main window hands the shared routines (cis_extra).
    static MainWindowParts parts(TForm1 &form) { return form.parts(); }
};

/// The controls of the main window or of the notepad window.
inline Form1Controls &ui(TForm1 &form)
{
    return WindowAccess::controls(form);
}
inline Form2Controls &ui(TForm2 &form)
{
    return WindowAccess::controls(form);
}
inline ProjectWindowControls &ui(ProjectWindow &window)
{
    return WindowAccess::controls(window);
}

}  // namespace korvena::test
