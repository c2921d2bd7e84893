// QzDrawing: the program's drawing, the kit's drawing with a page setup (paper,
// orientation, margins, pages across and down) and a header and a footer. Its
// "pagesetup" element and copying come with the document file format.
#pragma once

#include <wx/gdicmn.h>

#include "canvas/a2dDrawing.h"

class a2dIOHandlerXMLPull;
class a2dIOHandlerXMLWrite;

// One header or footer: three texts in the stored form; the name ("header" or
// "footer") prefixes their XML attribute names.
class HeaderFooterData
{
public:
    explicit HeaderFooterData(const wxString& name) : m_name(name) {}
    HeaderFooterData(const HeaderFooterData&) = default;
    HeaderFooterData& operator=(const HeaderFooterData&) = default;

    // The three texts as attributes "<name>L", "<name>M", "<name>R" of the element
    // whose attribute list is open; read back from the current start tag (missing
    // ones empty).
    virtual void Save(a2dIOHandlerXMLWrite& out) const;
    virtual void Load(a2dIOHandlerXMLPull& parser);

    wxString m_left;
    wxString m_middle;
    wxString m_right;
    wxString m_name;
};

// The paper of a new drawing, in millimetres.
extern double DefaultPageWidth;
extern double DefaultPageHeight;

class QzDrawing : public a2dDrawing
{
    wxDECLARE_DYNAMIC_CLASS(QzDrawing);

public:
    // Registers the program's drawing ids on first use.
    explicit QzDrawing(const wxString& name = wxEmptyString, a2dHabitat* habitat = nullptr);
    // The base copy, then header, footer and the eleven page values.
    QzDrawing(const QzDrawing& other, CloneOptions options, a2dRefMap* refs);

    // The base assignment; page setup, header and footer only from another QzDrawing.
    void Assign(const a2dDrawing& other) override;

    // A drawing saved on its own: the "cvg" document around the drawing's element,
    // read with the version the reader carries.
    using a2dDrawing::Load;
    void Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser) override;

    // After loading, the selection flags of the objects are cleared unless this is
    // switched off (dropped objects keep them).
    static void SetFlagCleanUp(bool on);
    static bool GetFlagCleanUp();

    // The usable size of a page in millimetres (paper in the orientation less the
    // margins); at least 1 mm, so that a page never has no size.
    double GetUsableWidth() const;
    double GetUsableHeight() const;
    // Whether any child of the root object lies on page (counted from 1, row by row).
    bool HasObjectsOnPage(int page);
    // The last page that holds objects, or 1.
    int GetPageCount();

    HeaderFooterData m_header{"header"};
    HeaderFooterData m_footer{"footer"};
    double m_pageWidth;
    double m_pageHeight;
    int m_pagesX = 4;
    int m_pagesY = 2;
    int m_orientation = 1;
    wxPoint m_marginTopLeft{70, 100};
    wxPoint m_marginBottomRight{70, 100};
    int m_headerPosition = 50;
    int m_footerPosition = 50;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // The "pagesetup" element, first child of the drawing's element.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

private:
    void CopyPageSetup(const QzDrawing& other);
    void ReadPageSetup(a2dIOHandlerXmlSerIn& parser, const a2dVersion& version);
};

// --- header and footer field codes: "$[name]" stored, "&[translated name]" shown
extern const wxChar* const HeaderFooterUni_str[6];
// The translations of the six names; TranslateHeaderFooterStrings fills them.
extern wxString HeaderFooter_str[6];
void TranslateHeaderFooterStrings();
// "$[" + stored name + "]" of field 0 to 5.
wxString GetFieldTextUni(size_t field);
// Stored form to the form the dialog shows, and back.
void ToGUIFormat(wxString& text);
void FromGUIFormat(wxString& text);
// A stored text as printed on page: page number, page count of the active drawing
// (1 without one), date, time, file name and path of the current document (empty
// without one).
void ExpandFields(wxString& text, int page);

// The program's drawing ids, registered by name on the first call.
const a2dDrawingId& a2dDrawingId_Kvx300();
const a2dDrawingId& a2dDrawingId_Kvx500();
const a2dDrawingId& a2dDrawingId_Mdk200();
const a2dDrawingId& a2dDrawingId_Mdk200MBus();
const a2dDrawingId& a2dDrawingId_CanGx8();
const a2dDrawingId& a2dDrawingId_CanPw5();
const a2dDrawingId& a2dDrawingId_CanHv4();
const a2dDrawingId& a2dDrawingId_CanHv4Modb();
const a2dDrawingId& a2dDrawingId_CanHv4Knx();
const a2dDrawingId& a2dDrawingId_Kvx200();
const a2dDrawingId& a2dDrawingId_Kvx200Modb();
const a2dDrawingId& a2dDrawingId_CanPw7();
const a2dDrawingId& a2dDrawingId_CanDv6();
const a2dDrawingId& a2dDrawingId_NoDrawing();
const a2dDrawingId& a2dDrawingId_textPropCanvas();
const a2dDrawingId& a2dDrawingId_previewCanvas();
