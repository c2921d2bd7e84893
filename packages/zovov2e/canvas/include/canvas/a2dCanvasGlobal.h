// a2dCanvasGlobal: the canvas kit's globals, created by a2dCanvasModule.
#pragma once

#include <wx/gdicmn.h>
#include <wx/module.h>

#include "general/a2dGeneralGlobal.h"

#include <vector>

class a2dArtProvider;
class a2dFont;
class a2dClipboard;
class a2dDrawingPart;
class a2dHabitat;
class a2dDrawingId;

// An ordered list of layer numbers (duplicates allowed); wxLAYER_ALL stands for every
// layer.
class a2dLayerGroup : public std::vector<wxUint16>
{
public:
    using std::vector<wxUint16>::vector;

    bool InGroup(wxUint16 layer) const;
    // Each number followed by one blank.
    wxString ToText() const;
    // Appends the numbers of the text (blanks, tabs, line ends between them; a token
    // without leading digits gives 0); an empty text empties the group.
    bool FromText(const wxString& text);
};

// Not creatable by class name: the canvas module makes it.
class a2dCanvasGlobal : public a2dGeneralGlobal
{
    wxDECLARE_CLASS(a2dCanvasGlobal);

public:
    // Appends ".", ".." and "./config" to the layer path list.
    a2dCanvasGlobal();
    ~a2dCanvasGlobal() override;

    // Where layer settings files are looked up; one list for the whole program.
    static a2dPathList& GetLayerPathList();
    // Attaches a path list to an object as a named property; default an empty list.
    static a2dPropertyIdPathList* PROPID_layerPathList;

    // The global habitat, used by objects that belong to no drawing; may be none.
    a2dHabitat* GetHabitat() const { return m_habitat.Get(); }
    void SetHabitat(a2dHabitat* habitat);
    // The habitat of drawings of the given kind; the kit has one for all of them,
    // applications choose per kind.
    virtual a2dHabitat* GetHabitat(const a2dDrawingId& drawingId) const;

    // The cursors of the kit; a default provider is made on first use.
    a2dArtProvider* GetArtProvider();
    void SetArtProvider(a2dArtProvider* provider);

    // The drawing part the kit's commands act on; may be none. A change (or force)
    // sends the globals an a2dComEvent with sig_changedActiveDrawingPart.
    a2dDrawingPart* GetActiveDrawingPart() const { return m_activeDrawingPart; }
    void SetActiveDrawingPart(a2dDrawingPart* part, bool force = false);
    static const int sig_changedActiveDrawingPart;
    static constexpr const int& ActiveDrawingPartChangedId = sig_changedActiveDrawingPart;

    // Defaults for new document frames: position (20, 20), size 600 x 300 and the
    // toolkit's default frame style; new canvas windows get both scroll bars.
    const wxPoint& GetInitialFramePosition() const { return m_initialFramePosition; }
    void SetInitialFramePosition(const wxPoint& position) { m_initialFramePosition = position; }
    const wxSize& GetInitialFrameSize() const { return m_initialFrameSize; }
    void SetInitialFrameSize(const wxSize& size) { m_initialFrameSize = size; }
    long GetFrameStyle() const { return m_frameStyle; }
    void SetFrameStyle(long style) { m_frameStyle = style; }
    long GetCanvasWindowStyle() const { return m_canvasWindowStyle; }
    void SetCanvasWindowStyle(long style) { m_canvasWindowStyle = style; }

    // Pop the top tool before a drawing's processor pushes a tool for a menu command.
    bool GetPopBeforePush() const { return m_popBeforePush; }
    void SetPopBeforePush(bool pop) { m_popBeforePush = pop; }
    // Copied to every drawing tool a drawing's processor pushes: edit each new object
    // at once.
    bool GetEditAtEndTools() const { return m_editAtEndTools; }
    void SetEditAtEndTools(bool edit) { m_editAtEndTools = edit; }

    // Installs clipboard for the kit's clipboard and bell and answers the one installed
    // before. Not owned; null restores the default, the toolkit's clipboard.
    static a2dClipboard* SetClipboard(a2dClipboard* clipboard);
    static a2dClipboard* GetClipboard();

protected:
    wxPoint m_initialFramePosition{ 20, 20 };
    wxSize m_initialFrameSize{ 600, 300 };
    long m_frameStyle;
    long m_canvasWindowStyle;
    a2dSmrtPtr<a2dHabitat> m_habitat;
    a2dSmrtPtr<a2dArtProvider> m_artProvider;
    // Not held: a part that goes away resets it.
    a2dDrawingPart* m_activeDrawingPart = nullptr;
    bool m_popBeforePush = true;
    bool m_editAtEndTools = true;
};

// The kit-wide fonts: bold (size 1, sans-serif, weight 700), normal (size 1), small
// (0.8) and tiny (0.5). The canvas module makes them, from the TrueType files of the
// font path where found; outside the module's life plain device fonts of those values.
const a2dFont& a2dBoldFont();
const a2dFont& a2dNormalFont();
const a2dFont& a2dSmallFont();
const a2dFont& a2dTinyFont();

// Set by a2dCanvasModule for the life of the program.
extern a2dSmrtPtr<a2dCanvasGlobal> a2dCanvasGlobals;

class a2dCanvasModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(a2dCanvasModule);

public:
    // Starts after the FreeType, art-base and general modules.
    a2dCanvasModule();

    bool OnInit() override;
    void OnExit() override;

    // Makes the four kit-wide fonts again: device fonts, then the bold font from
    // "LiberationSans-Bold.ttf" (else "arialbd.ttf") and the normal, small and tiny fonts
    // from "LiberationSans-Regular.ttf" (else "arial.ttf") on the font path.
    static void MakeDefaultFonts();
    static void DeleteDefaultFonts();
};
