// Commands of the central canvas command processor: options of the GDS-II and KEY
// writers and the export of the current view as a bitmap or as SVG. They act on the
// processor they are submitted to, which must be an a2dCentralCanvasCommandProcessor.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include "general/a2dCommand.h"
#include "general/a2dCommandId.h"

// The command ids, registered at program start in this order.
namespace a2dCentralCanvasCommandIds
{
const a2dCommandId& GdsIoSaveTextAsPolygon();
const a2dCommandId& KeyIoSaveTextAsPolygon();
const a2dCommandId& ViewAsImage();
const a2dCommandId& ViewAsSvg();
const a2dCommandId& GdsIoSaveFromView();
const a2dCommandId& KeyIoSaveFromView();
// The id of the dialog command a2dCommand_ShowDlg, which nothing submits.
const a2dCommandId& ShowDlg();
} // namespace a2dCentralCanvasCommandIds

// Sets the text-as-polygon option of the "GDS-II" writers.
class a2dCommand_GdsIoSaveTextAsPolygon : public a2dCommand
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_GdsIoSaveTextAsPolygon);

public:
    explicit a2dCommand_GdsIoSaveTextAsPolygon(bool onOff = true);
    bool Do() override;
    bool Undo() override { return false; }
    bool GetOnOff() const { return m_onOff; }

protected:
    bool m_onOff;
};

// The KEY writers take no option from the command: it changes nothing.
class a2dCommand_KeyIoSaveTextAsPolygon : public a2dCommand
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_KeyIoSaveTextAsPolygon);

public:
    explicit a2dCommand_KeyIoSaveTextAsPolygon(bool onOff = true);
    bool Do() override { return true; }
    bool Undo() override { return false; }
    bool GetOnOff() const { return m_onOff; }

protected:
    bool m_onOff;
};

// Exchanges the save-from-view option of the "GDS-II" writers with its own value;
// undone by doing it again.
class a2dCommand_GdsIoSaveFromView : public a2dCommand
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_GdsIoSaveFromView);

public:
    explicit a2dCommand_GdsIoSaveFromView(bool onOff = true);
    bool Do() override;
    bool Undo() override { return Do(); }
    bool GetOnOff() const { return m_onOff; }

protected:
    bool m_onOff;
};

class a2dCommand_KeyIoSaveFromView : public a2dCommand
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_KeyIoSaveFromView);

public:
    explicit a2dCommand_KeyIoSaveFromView(bool onOff = true);
    bool Do() override { return true; }
    bool Undo() override { return Do(); }
    bool GetOnOff() const { return m_onOff; }

protected:
    bool m_onOff;
};

// The current view's drawing buffer saved as a bitmap file.
class a2dCommand_ViewAsImage : public a2dCommand
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_ViewAsImage);

public:
    struct Args
    {
        Args() = default;
        Args& file(const wxString& name)
        {
            m_file = name;
            m_fileSet = true;
            return *this;
        }
        Args& type(wxBitmapType bitmapType)
        {
            m_type = bitmapType;
            m_typeSet = true;
            return *this;
        }
        // A name the user chose is taken as it is; names from code are expanded.
        Args& literal(bool asItIs = true)
        {
            m_literal = asItIs;
            return *this;
        }

        wxString m_file;
        wxBitmapType m_type = wxBITMAP_TYPE_PNG;
        bool m_fileSet = false;
        bool m_typeSet = false;
        bool m_literal = false;
    };

    // Throws a2dCommandException without a file name: made by name, it always does.
    a2dCommand_ViewAsImage();
    explicit a2dCommand_ViewAsImage(const Args& args);
    bool Do() override;
    bool Undo() override { return false; }
    const Args& GetArgs() const { return m_args; }

protected:
    Args m_args;
};

// The current view's drawing written as SVG.
class a2dCommand_ViewAsSvg : public a2dCommand
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_ViewAsSvg);

public:
    struct Args
    {
        Args() = default;
        Args& file(const wxString& name)
        {
            m_file = name;
            m_fileSet = true;
            return *this;
        }
        Args& literal(bool asItIs = true)
        {
            m_literal = asItIs;
            return *this;
        }

        wxString m_file;
        bool m_fileSet = false;
        bool m_literal = false;
    };

    a2dCommand_ViewAsSvg();
    explicit a2dCommand_ViewAsSvg(const Args& args);
    bool Do() override;
    bool Undo() override { return false; }
    const Args& GetArgs() const { return m_args; }

protected:
    Args m_args;
};
