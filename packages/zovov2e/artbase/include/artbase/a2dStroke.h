// Stroke styles: a small handle (a2dStroke) over shared, reference-counted stroke data
// (one colour, or a bitmap pattern), changed copy-on-write, and the extended stroke
// (a2dExtStroke) that records which stroke fields several objects have in common.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/object.h>
#include <wx/pen.h>
#include <wx/string.h>

#include "artbase/a2dPatternFile.h"

// What kind of shared data a stroke has (1 and 2 are not used by strokes).
enum a2dStrokeType : int
{
    a2dSTROKE_NULL = 0,
    a2dSTROKE_ONE_COLOUR = 3,
    a2dSTROKE_BITMAP = 4
};

// How a line is drawn; there is no style 16.
// Based on int: files may hold any number as a style, and such a value must stay defined.
enum a2dStrokeStyle : int
{
    a2dSTROKE_TRANSPARENT = 0,
    a2dSTROKE_SOLID = 1,
    a2dSTROKE_DOT = 2,
    a2dSTROKE_LONG_DASH = 3,
    a2dSTROKE_SHORT_DASH = 4,
    a2dSTROKE_DOT_DASH = 5,
    a2dSTROKE_USER_DASH = 6,
    a2dSTROKE_BDIAGONAL_HATCH = 7,
    a2dSTROKE_CROSSDIAG_HATCH = 8,
    a2dSTROKE_FDIAGONAL_HATCH = 9,
    a2dSTROKE_CROSS_HATCH = 10,
    a2dSTROKE_HORIZONTAL_HATCH = 11,
    a2dSTROKE_VERTICAL_HATCH = 12,
    a2dSTROKE_STIPPLE = 13,
    a2dSTROKE_STIPPLE_MASK_OPAQUE = 14,
    a2dSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT = 15,
    a2dSTROKE_INHERIT = 17,
    a2dSTROKE_LAYER = 18,
    a2dSTROKE_NULLSTROKE = 19
};

class a2dStroke;
class a2dIOHandlerXmlSerIn;
class a2dIOHandlerXmlSerOut;
class a2dObjectList;
enum a2dXmlSer_flag : int;

// Base of both kinds of stroke data.
class a2dStrokeRefData : public wxRefCounter
{
public:
    a2dStrokeRefData() = default;
    a2dStrokeRefData(const a2dStrokeRefData&) : wxRefCounter() {}
    a2dStrokeRefData& operator=(const a2dStrokeRefData&) = delete;

    virtual a2dStrokeType GetType() const = 0;
    // The XML attributes of the data (a2dStrokeXml.cpp); stroke data has no content.
    virtual void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                        a2dObjectList* towrite);
    virtual void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts);
    virtual float GetWidth() const = 0;
    virtual float GetExtendWidth() const = 0;

protected:
    ~a2dStrokeRefData() override = default;
};

class a2dOneColourStrokeData : public a2dStrokeRefData
{
    friend class a2dStroke;

public:
    // Black, width 0 in world units, round join and cap, a2dSTROKE_SOLID.
    a2dOneColourStrokeData();
    a2dOneColourStrokeData(const a2dOneColourStrokeData& other);
    // A refused style keeps a2dSTROKE_SOLID after the assertion.
    a2dOneColourStrokeData(const wxColour& colour, a2dStrokeStyle style);
    // Always a pixel stroke; a pen style without a stroke style keeps a2dSTROKE_SOLID.
    explicit a2dOneColourStrokeData(const wxPen& pen);

    a2dStrokeType GetType() const override { return a2dSTROKE_ONE_COLOUR; }
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    float GetWidth() const override { return m_width; }
    float GetExtendWidth() const override { return m_width; }

    // Accepts 0 to 15 and a2dSTROKE_NULLSTROKE; else the style stays.
    void SetStyle(a2dStrokeStyle style);

    // Whether one-colour data takes the style.
    static bool AcceptsStyle(int style);

protected:
    ~a2dOneColourStrokeData() override = default;

    // The attributes after "style": cap, join, colour, pixel width and width.
    void SaveLineAttributes(a2dIOHandlerXmlSerOut& out) const;

    wxColour m_colour;
    float m_width;
    bool m_pixelStroke;
    wxPenJoin m_join;
    wxPenCap m_cap;
    a2dStrokeStyle m_style;
};

// Pattern data: a bitmap repeated along the line, usually read from an image file.
class a2dPatternStrokeData : public a2dOneColourStrokeData
{
    friend class a2dStroke;

public:
    // The null bitmap, a2dSTROKE_STIPPLE, the one-colour defaults otherwise.
    a2dPatternStrokeData();
    // The masked styles want a bitmap with a mask; one keyed on black is made when missing.
    a2dPatternStrokeData(const wxBitmap& stipple, a2dStrokeStyle style);
    // The image read from the file, found on the image search path (a 32 by 32 black
    // image when it cannot be read); masked styles get a mask keyed on black.
    a2dPatternStrokeData(const wxFileName& filename, a2dStrokeStyle style);
    // Shares the bitmap; the file name stays empty.
    a2dPatternStrokeData(const a2dPatternStrokeData& other);

    a2dStrokeType GetType() const override { return a2dSTROKE_BITMAP; }
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // Accepts a2dSTROKE_TRANSPARENT and the stipple styles; else the style stays.
    void SetStyle(a2dStrokeStyle style);

    // Loads the image named by a document. The path found is kept; a file that is not
    // found keeps the name as read, so that saving writes it back unchanged.
    void LoadStippleFile(const wxString& filename);
    // The "filename" value of a save, into value: writes the image first when it is on
    // no search path, into folder unless one is configured (see a2dSavePatternImage).
    // False when that write failed.
    bool SaveStippleFile(const wxString& folder, wxString& value);

    const wxString& GetFilename() const { return m_pattern.m_filename; }
    // The image file could not be read: the bitmap is the black stand-in.
    bool GetFileMissing() const { return m_pattern.m_fileMissing; }

protected:
    ~a2dPatternStrokeData() override = default;

    a2dPatternData m_pattern;
};

class a2dStroke : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dStroke);

public:
    // The null stroke.
    a2dStroke() = default;
    a2dStroke(const a2dStroke& other) = default;
    a2dStroke& operator=(const a2dStroke& other) = default;
    ~a2dStroke() override = default;

    // Width 0 in world units.
    explicit a2dStroke(const wxColour& colour, a2dStrokeStyle style = a2dSTROKE_SOLID);
    // The width in world units.
    a2dStroke(const wxColour& colour, double width, a2dStrokeStyle style = a2dSTROKE_SOLID);
    // The width in device pixels.
    a2dStroke(const wxColour& colour, int width, a2dStrokeStyle style = a2dSTROKE_SOLID);
    // A pen stroke is always a pixel stroke.
    explicit a2dStroke(const wxPen& pen);
    explicit a2dStroke(const wxBitmap& stipple, a2dStrokeStyle style = a2dSTROKE_STIPPLE);
    a2dStroke(const wxBitmap& stipple, const wxColour& colour, a2dStrokeStyle style = a2dSTROKE_STIPPLE);
    // A pattern read from the image file (found on the image search path).
    explicit a2dStroke(const wxFileName& filename, a2dStrokeStyle style = a2dSTROKE_STIPPLE);
    a2dStroke(const wxFileName& filename, const wxColour& colour, a2dStrokeStyle style = a2dSTROKE_STIPPLE);

    a2dStrokeType GetType() const { return m_refData ? Data()->GetType() : a2dSTROKE_NULL; }
    a2dStrokeStyle GetStyle() const;
    wxColour GetColour() const;
    wxColour GetColour2() const;
    // 255, no alpha to write, without data.
    unsigned char GetAlpha() const;
    float GetWidth() const { return m_refData ? Data()->GetWidth() : 0.0f; }
    float GetExtendWidth() const { return m_refData ? Data()->GetExtendWidth() : 0.0f; }
    bool GetPixelStroke() const;
    wxPenJoin GetJoin() const;
    wxPenCap GetCap() const;
    wxBitmap GetStipple() const;
    // The kind of data a style needs; a2dSTROKE_TRANSPARENT keeps the current kind.
    a2dStrokeType GetTypeForStyle(a2dStrokeStyle style) const;
    // False for the styles that draw no line of their own.
    static bool IsVisibleStyle(a2dStrokeStyle style);

    void SetColour(const wxColour& colour);
    void SetColour2(const wxColour& colour);
    void SetAlpha(unsigned char alpha);
    void SetWidth(float width);
    void SetPixelStroke(bool pixelStroke);
    void SetJoin(wxPenJoin join);
    void SetCap(wxPenCap cap);
    void SetStyle(a2dStrokeStyle style);
    void SetStipple(const wxBitmap& stipple);
    a2dStroke& MakeExclusive();

    // --- XML form (a2dStrokeXml.cpp)
    // One "o" element with "classname", "type" and the data's attributes.
    void Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite) const;
    // Reads one "o" element, standing on its start tag; ends after its end tag.
    void Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser);
    // As Load, for an element of another name (the "stroke" elements of older files).
    void LoadElement(wxObject* parent, a2dIOHandlerXmlSerIn& parser, const wxString& elementName);

protected:
    wxObjectRefData* CreateRefData() const override;
    wxObjectRefData* CloneRefData(const wxObjectRefData* data) const override;

private:
    a2dStrokeRefData* Data() const { return static_cast<a2dStrokeRefData*>(m_refData); }
    // The data of either kind (the pattern kind derives from the one-colour kind), or null.
    a2dOneColourStrokeData* OneColour() const;
    a2dPatternStrokeData* Pattern() const;
    // Unshares and answers the data, or null after the assertion.
    a2dOneColourStrokeData* Exclusive();
    void Install(a2dStrokeRefData* data);
};

// A stroke recorded field by field, each field with its own "is set" flag.
class a2dExtStroke
{
public:
    a2dExtStroke();
    explicit a2dExtStroke(const a2dStroke& stroke);

    void Set(const a2dStroke& stroke);
    // Narrows the record to what the stroke has in common with it.
    void Mask(const a2dStroke& stroke);
    // The stroke the record stands for, starting from the default stroke.
    a2dStroke Get(const a2dStroke& defaultStroke) const;

    void SetStyle(a2dStrokeStyle style);
    void SetColour(const wxColour& colour);
    void SetWidth(float width);
    void SetCap(wxPenCap cap);
    void SetJoin(wxPenJoin join);

    a2dStrokeStyle GetStyle() const { return m_style; }
    const wxColour& GetColour() const { return m_colour; }
    float GetWidth() const { return m_width; }
    wxPenCap GetCap() const { return m_cap; }
    wxPenJoin GetJoin() const { return m_join; }
    bool IsStyleSet() const { return m_styleSet; }
    bool IsRecorded() const { return m_recorded; }
    bool Draws() const { return m_draws; }
    bool IsColourSet() const { return m_colourSet; }
    bool IsWidthSet() const { return m_widthSet; }
    bool IsCapSet() const { return m_capSet; }
    bool IsJoinSet() const { return m_joinSet; }

private:
    // Stores colour, width, cap and join of a drawing stroke and sets their flags.
    void Record(const a2dStroke& stroke);

    a2dStroke m_stroke;
    a2dStrokeStyle m_style;
    wxColour m_colour;
    float m_width;
    wxPenCap m_cap;
    wxPenJoin m_join;
    bool m_styleSet;
    bool m_recorded;
    bool m_draws;
    bool m_colourSet;
    bool m_widthSet;
    bool m_capSet;
    bool m_joinSet;
};

// The name of a stroke style; an unknown number (16 too) is reported and gives
// "a2dSTROKE_NULLSTROKE".
wxString StrokeStyle2String(int style);
// The style of a name, or of a decimal number (older files); empty or unreadable text
// is reported and gives a2dSTROKE_NULLSTROKE.
a2dStrokeStyle String2StrokeStyle(const wxString& text);
