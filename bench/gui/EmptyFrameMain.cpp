// The floor of the program's start: the toolkit alone showing an empty frame, timed to its
// first paint as the program is (tools/bench-start.sh, KM4_FIRST_PAINT_REPORT).

#include "app/ui/FirstPaint.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

class CEmptyFrameApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("empty"), wxDefaultPosition, wxSize(500, 400));
        new wxPanel(frame);
        frame->Show();
        ReportFirstPaintIfAsked(frame);
        return true;
    }
};

wxIMPLEMENT_APP(CEmptyFrameApp);
