// Fill styles: a small handle (a2dFill) over shared, reference-counted fill data of
// one of six kinds, changed copy-on-write, and the extended fill (a2dExtFill) that
// carries what the fills of several objects have in common.
#pragma once

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/geometry.h>
#include <wx/object.h>
#include <wx/string.h>

#include "artbase/a2dPatternFile.h"

// What kind of reference data a fill has.
enum a2dFillType : int
{
    a2dFILL_NULL = 0,
    a2dFILL_ONE_COLOUR = 1,
    a2dFILL_HATCH_TWO_COLOUR = 2,
    a2dFILL_GRADIENT_FILL_LINEAR = 3,
    a2dFILL_GRADIENT_FILL_RADIAL = 4,
    a2dFILL_BITMAP = 5
};

// How fill data is painted.
// Based on int: files may hold any number as a style, and such a value must stay defined.
enum a2dFillStyle : int
{
    a2dFILL_TRANSPARENT = 0,
    a2dFILL_SOLID = 1,
    a2dFILL_BDIAGONAL_HATCH = 2,
    a2dFILL_CROSSDIAG_HATCH = 3,
    a2dFILL_FDIAGONAL_HATCH = 4,
    a2dFILL_CROSS_HATCH = 5,
    a2dFILL_HORIZONTAL_HATCH = 6,
    a2dFILL_VERTICAL_HATCH = 7,
    a2dFILL_TWOCOL_BDIAGONAL_HATCH = 8,
    a2dFILL_TWOCOL_CROSSDIAG_HATCH = 9,
    a2dFILL_TWOCOL_FDIAGONAL_HATCH = 10,
    a2dFILL_TWOCOL_CROSS_HATCH = 11,
    a2dFILL_TWOCOL_HORIZONTAL_HATCH = 12,
    a2dFILL_TWOCOL_VERTICAL_HATCH = 13,
    a2dFILL_STIPPLE = 14,
    a2dFILL_STIPPLE_MASK_OPAQUE = 15,
    a2dFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT = 16,
    a2dFILL_GRADIENT_FILL_XY_LINEAR = 17,
    a2dFILL_GRADIENT_FILL_XY_RADIAL = 18,
    a2dFILL_GRADIENT_FILL_XY_DROP = 19,
    a2dFILL_INHERIT = 20,
    a2dFILL_LAYER = 21,
    a2dFILL_NULLFILL = 22
};

class a2dFill;
class a2dIOHandlerXmlSerIn;
class a2dIOHandlerXmlSerOut;
class a2dObjectList;
enum a2dXmlSer_flag : int;

// Base of every kind of fill data.
class a2dFillRefData : public wxRefCounter
{
    friend class a2dFill;

public:
    a2dFillRefData() : m_fillEnabled(true) {}
    a2dFillRefData(const a2dFillRefData& other) : wxRefCounter(), m_fillEnabled(other.m_fillEnabled) {}
    a2dFillRefData& operator=(const a2dFillRefData&) = delete;

    // A constant per kind of data.
    virtual a2dFillType GetType() const = 0;

    // The XML attributes of the data (a2dFillXml.cpp); fill data has no content.
    virtual void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                        a2dObjectList* towrite);
    virtual void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts);

protected:
    ~a2dFillRefData() override = default;

    // False makes the drawers paint the fill as transparent, so only outlines show.
    bool m_fillEnabled;
};

class a2dOneColourFillData : public a2dFillRefData
{
    friend class a2dFill;

public:
    // Black, a2dFILL_SOLID.
    a2dOneColourFillData();
    // Accepts the styles 0 to 7 and 22; any other keeps a2dFILL_SOLID after an assertion.
    a2dOneColourFillData(const wxColour& colour, a2dFillStyle style);
    a2dOneColourFillData(const a2dOneColourFillData& other);

    a2dFillType GetType() const override { return a2dFILL_ONE_COLOUR; }
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    ~a2dOneColourFillData() override = default;

    int m_style;
    wxColour m_colour;
};

// Base of the kinds with two colours; never made as such.
class a2dTwoColourFillData : public a2dFillRefData
{
    friend class a2dFill;

public:
    a2dTwoColourFillData();
    a2dTwoColourFillData(const wxColour& colour, const wxColour& colour2, a2dFillStyle style);
    a2dTwoColourFillData(const a2dTwoColourFillData& other);

    a2dFillType GetType() const override { return a2dFILL_NULL; }

protected:
    ~a2dTwoColourFillData() override = default;

    // "colour" and "colour2", which every two-colour kind writes first.
    void SaveColours(a2dIOHandlerXmlSerOut& out) const;
    void LoadColours(a2dIOHandlerXmlSerIn& parser);

    wxColour m_colour;
    wxColour m_colour2;
    int m_style;
};

class a2dHatchFillData : public a2dTwoColourFillData
{
    friend class a2dFill;

public:
    // Black, black, a2dFILL_TWOCOL_BDIAGONAL_HATCH.
    a2dHatchFillData();
    a2dHatchFillData(const wxColour& colour, const wxColour& colour2, a2dFillStyle style);
    a2dHatchFillData(const a2dHatchFillData& other) = default;

    a2dFillType GetType() const override { return a2dFILL_HATCH_TWO_COLOUR; }
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // Accepts the two-colour hatches and a2dFILL_TRANSPARENT; else the style stays.
    void SetStyle(a2dFillStyle style);

protected:
    ~a2dHatchFillData() override = default;
};

class a2dLinearGradientFillData : public a2dTwoColourFillData
{
    friend class a2dFill;

public:
    // Black, black, a2dFILL_GRADIENT_FILL_XY_LINEAR, coordinates 0.
    a2dLinearGradientFillData();
    a2dLinearGradientFillData(const wxColour& colour, const wxColour& colour2, double x1, double y1,
                              double x2, double y2);
    // The stamp is not copied: the copy is another gradient to exporters.
    a2dLinearGradientFillData(const a2dLinearGradientFillData& other);

    a2dFillType GetType() const override { return a2dFILL_GRADIENT_FILL_LINEAR; }
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    void SetStart(double x, double y)
    {
        m_x1 = x;
        m_y1 = y;
    }
    void SetStop(double x, double y)
    {
        m_x2 = x;
        m_y2 = y;
    }

protected:
    ~a2dLinearGradientFillData() override = default;

    double m_x1;
    double m_y1;
    double m_x2;
    double m_y2;
    int m_stamp;
};

class a2dRadialGradientFillData : public a2dTwoColourFillData
{
    friend class a2dFill;

public:
    // Black, black, a2dFILL_GRADIENT_FILL_XY_RADIAL, all values 0.
    a2dRadialGradientFillData();
    // Focal point first, then centre and radius, as the fill's constructor takes them.
    a2dRadialGradientFillData(const wxColour& colour, const wxColour& colour2, double fx, double fy,
                              double cx, double cy, double radius);
    // The stamp is not copied: the copy is another gradient to exporters.
    a2dRadialGradientFillData(const a2dRadialGradientFillData& other);

    a2dFillType GetType() const override { return a2dFILL_GRADIENT_FILL_RADIAL; }
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    void SetCenter(double x, double y)
    {
        m_cx = x;
        m_cy = y;
    }
    void SetRadius(double radius) { m_radius = radius; }
    void SetFocal(double x, double y)
    {
        m_fx = x;
        m_fy = y;
    }

protected:
    ~a2dRadialGradientFillData() override = default;

    double m_radius;
    double m_cx;
    double m_cy;
    double m_fx;
    double m_fy;
    int m_stamp;
};

// Pattern data: a bitmap repeated over the area, usually read from an image file.
class a2dPatternFillData : public a2dTwoColourFillData
{
    friend class a2dFill;

public:
    // Black, black, the null bitmap, no file name, a2dFILL_STIPPLE.
    a2dPatternFillData();
    // The masked styles want a bitmap with a mask; one keyed on black is made when missing.
    a2dPatternFillData(const wxBitmap& stipple, a2dFillStyle style);
    // The image read from the file, found on the image search path (a 32 by 32 black
    // image when it cannot be read); masked styles get a mask keyed on black.
    a2dPatternFillData(const wxFileName& filename, a2dFillStyle style);
    // Shares the bitmap; the file name stays empty.
    a2dPatternFillData(const a2dPatternFillData& other);

    a2dFillType GetType() const override { return a2dFILL_BITMAP; }
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // Accepts a2dFILL_TRANSPARENT and the stipple styles; else the style stays.
    void SetStyle(a2dFillStyle style);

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
    ~a2dPatternFillData() override = default;

    a2dPatternData m_pattern;
};

class a2dFill : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dFill);

public:
    // The null fill.
    a2dFill() = default;
    a2dFill(const a2dFill& other) = default;
    a2dFill& operator=(const a2dFill& other) = default;
    ~a2dFill() override = default;

    explicit a2dFill(const wxColour& colour, a2dFillStyle style = a2dFILL_SOLID);
    // Gradients (17, 18), two-colour hatches (8 to 13) and patterns (14 to 16) only.
    a2dFill(const wxColour& colour, const wxColour& colour2, a2dFillStyle style);
    // Linear gradient from (x1, y1) to (x2, y2).
    a2dFill(const wxColour& colour, const wxColour& colour2, double x1, double y1, double x2, double y2);
    // Radial gradient: focal point, centre, radius.
    a2dFill(const wxColour& colour, const wxColour& colour2, double fx, double fy, double cx, double cy,
            double radius);
    explicit a2dFill(const wxBitmap& stipple, a2dFillStyle style = a2dFILL_STIPPLE);
    // A pattern read from the image file (found on the image search path).
    explicit a2dFill(const wxFileName& filename, a2dFillStyle style = a2dFILL_STIPPLE);
    a2dFill(const wxFileName& filename, const wxColour& colour, const wxColour& colour2,
            a2dFillStyle style = a2dFILL_STIPPLE);
    a2dFill(const wxBitmap& stipple, const wxColour& colour, const wxColour& colour2,
            a2dFillStyle style = a2dFILL_STIPPLE);
    explicit a2dFill(const wxBrush& brush);

    a2dFillType GetType() const;
    a2dFillStyle GetStyle() const;
    wxColour GetColour() const;
    wxColour GetColour2() const;
    // 255 (the stock black's alpha) without data.
    unsigned char GetAlpha() const;
    wxBitmap GetStipple() const;
    bool GetFillEnabled() const;
    wxPoint2DDouble GetStart() const;
    wxPoint2DDouble GetStop() const;
    wxPoint2DDouble GetCenter() const;
    wxPoint2DDouble GetFocal() const;
    double GetRadius() const;
    int GetStamp() const;
    // The kind of data a style needs; a2dFILL_TRANSPARENT keeps the current kind.
    a2dFillType GetTypeForStyle(a2dFillStyle style) const;

    void SetColour(const wxColour& colour);
    void SetColour2(const wxColour& colour);
    void SetAlpha(unsigned char alpha);
    void SetStyle(a2dFillStyle style);
    void SetStipple(const wxBitmap& stipple);
    void SetFillEnabled(bool enabled);
    void SetFilling(bool filling) { SetFillEnabled(filling); }
    a2dFill& MakeExclusive();

    // --- XML form (a2dFillXml.cpp)
    // One "o" element with "classname", "type" and the data's attributes.
    void Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite) const;
    // Reads one "o" element, standing on its start tag; ends after its end tag.
    void Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser);
    // As Load, for an element of another name (the "fill" elements of older files).
    void LoadElement(wxObject* parent, a2dIOHandlerXmlSerIn& parser, const wxString& elementName);

protected:
    wxObjectRefData* CreateRefData() const override;
    wxObjectRefData* CloneRefData(const wxObjectRefData* data) const override;

private:
    a2dFillRefData* Data() const { return static_cast<a2dFillRefData*>(m_refData); }
    // The data as one-colour data, or null.
    a2dOneColourFillData* OneColour() const;
    // The data as one of the two-colour kinds, or null.
    a2dTwoColourFillData* TwoColour() const;
    // Drops the current data and holds the given one instead.
    void Install(a2dFillRefData* data);
};

// The fill that several objects have in common, or the record that they differ.
class a2dExtFill
{
public:
    a2dExtFill() : m_isSet(false) {}
    explicit a2dExtFill(const a2dFill& fill);

    // Takes solid, transparent, layer and null fills; any other leaves it not set.
    void Set(const a2dFill& fill);
    // Stays set only while every fill is transparent, or solid of one colour.
    void Accumulate(const a2dFill& fill);
    a2dFill Get(const a2dFill& defaultFill) const { return m_isSet ? m_fill : defaultFill; }
    bool IsSet() const { return m_isSet; }

private:
    static bool Accepts(const a2dFill& fill);

    a2dFill m_fill;
    bool m_isSet;
};

// The name of a fill style; an unknown number is reported and gives "a2dFILL_NULLFILL".
wxString FillStyle2String(int style);
// The style of a name, or of a decimal number (older files); empty or unreadable text
// is reported and gives a2dFILL_NULLFILL.
a2dFillStyle String2FillStyle(const wxString& text);
