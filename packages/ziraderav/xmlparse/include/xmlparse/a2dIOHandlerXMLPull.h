// a2dIOHandlerXMLPull: pull reader over a queue of parsed tags. The reading code asks
// for the next tag, checks it with Require, reads attributes with typed getters and
// skips sub-trees it does not know. Derived readers fill the queue (FillQueue).
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "general/a2dIOHandler.h"
#include "xmlparse/a2dXMLTag.h"

// Malformed input or a tag the reading code did not expect; thrown by value.
class a2dIOHandlerXMLException
{
public:
    a2dIOHandlerXMLException(const wxString& message, int line = 0, int column = 0)
        : m_message(message), m_line(line), m_column(column)
    {
    }
    virtual ~a2dIOHandlerXMLException() = default;

    wxString m_message;
    int m_line;
    int m_column;
};

class a2dIOHandlerXMLPull : public a2dIOHandlerStrIn
{
    wxDECLARE_ABSTRACT_CLASS(a2dIOHandlerXMLPull);

public:
    a2dIOHandlerXMLPull();
    ~a2dIOHandlerXMLPull() override;

    // The start sentinel becomes current; the reference map is cleared.
    void InitializeLoad() override;
    // Empties the queue; no tag is current any more; the reference map is cleared.
    void ResetLoad() override;

    // The text that followed the current tag in the input, up to the next tag.
    virtual wxString GetContent() = 0;
    // The current tag's column and line; -1 when there is no current tag.
    virtual int GetCurrentColumnNumber();
    virtual int GetCurrentLineNumber();
    virtual wxString GetInfoText() const { return wxString(); }
    // Parses more input until at least one tag is queued or the input is exhausted.
    virtual void FillQueue() = 0;

    // Consumes the current tag; the next becomes current. END_DOCUMENT at the end.
    a2dXMLEventType Next();
    // As Next; the new tag must be a start or an end tag.
    a2dXMLEventType NextTag();
    // Reports and throws unless the current tag has this type and this name.
    void Require(a2dXMLEventType type, const wxString& name);
    // On a start tag: reads on until the end tag that closes it, which becomes current.
    void SkipSubTree();

    const wxString& GetTagName() const;
    a2dXMLEventType GetEventType() const;
    a2dXMLTag* GetCurrentTag() const { return m_current; }

    // Whether the current tag has the attribute (any tag type).
    bool HasAttribute(const a2dXMLName& name) const;
    // The current tag must be a start tag. The value, or defaultValue when missing.
    wxString GetAttributeValue(const a2dXMLName& name, const wxString& defaultValue);
    // As above; a missing attribute throws "No such attribute: " and its name.
    wxString GetAttributeValue(const a2dXMLName& name);
    // The value in place, or an empty text when missing. No copy: the reference holds
    // until the reader moves on, so keep a copy across Next.
    const wxString& GetAttributeText(const a2dXMLName& name) const;
    // As GetAttributeText for a required attribute: a missing one throws as above.
    const wxString& RequireAttribute(const a2dXMLName& name) const;

    // Missing or empty: the default. A text without a number (or out of range) gives 0.
    double GetAttributeValueDouble(const a2dXMLName& name, double defaultValue);
    int64_t GetAttributeValueLongLong(const a2dXMLName& name, int64_t defaultValue);
    int GetAttributeValueInt(const a2dXMLName& name, int defaultValue);
    unsigned int GetAttributeValueUint(const a2dXMLName& name, unsigned int defaultValue);
    // True exactly for "true" in any case.
    bool GetAttributeValueBool(const a2dXMLName& name, bool defaultValue);
    // Required forms: a missing attribute throws as GetAttributeValue(name).
    double GetAttributeValueDouble(const a2dXMLName& name);
    int64_t GetAttributeValueLongLong(const a2dXMLName& name);
    int GetAttributeValueInt(const a2dXMLName& name);
    unsigned int GetAttributeValueUint(const a2dXMLName& name);
    bool GetAttributeValueBool(const a2dXMLName& name);

    // The number at position in text (C locale); position moves past it. Throws
    // "not a number near: " when there is none.
    double ReadNumber(const wxString& text, size_t& position);
    // Advance position over tab, newline, carriage return, space (and comma).
    static void SkipSeparators(const wxString& text, size_t& position);
    static void SkipWhitespace(const wxString& text, size_t& position);

    // Factor by which drawing objects multiply the coordinates they read; 1.0.
    double GetScale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }

    // Text conversions of the typed getters, for readers of other attribute texts.
    static double ToDouble(const wxString& text);
    static int64_t ToLongLong(const wxString& text);
    static int ToInt(const wxString& text);
    static unsigned int ToUint(const wxString& text);
    static bool ToBool(const wxString& text);

protected:
    // Throws (without report) unless the current tag is a start tag; the attribute's
    // value, or null when it is missing.
    const wxString* FindAttribute(const a2dXMLName& name) const;
    // Whether the current tag is a parsed tag (the front of the queue), not a sentinel.
    bool CurrentIsQueued() const { return m_current && !m_elements.empty() && m_elements.front().Get() == m_current; }
    [[noreturn]] void ThrowAtCurrent(const wxString& message) const;

    // A fresh tag of type, recycled from the consumed ones where possible: a
    // document has many, and their strings and attribute nodes keep their memory.
    a2dSmrtPtr<a2dXMLTag> NewTag(a2dXMLEventType type);
    // Keeps a consumed tag that nobody else holds for NewTag.
    void RecycleTag(a2dSmrtPtr<a2dXMLTag>&& tag);
    // Stores name/value in tag, reusing a spare attribute node when there is one.
    // The strings of the node are handed to assign, which fills them.
    template <class Assign>
    void AddAttribute(a2dXMLTag& tag, Assign assign)
    {
        if (m_spareAttributes.empty())
        {
            wxString name, value;
            assign(name, value);
            tag.m_attributes.insert_or_assign(std::move(name), std::move(value));
            return;
        }
        a2dXMLAttributeHash::node_type node = std::move(m_spareAttributes.back());
        m_spareAttributes.pop_back();
        assign(node.key(), node.mapped());
        auto result = tag.m_attributes.insert(std::move(node));
        if (!result.inserted)
        {
            // A repeated name replaces the value.
            result.position->second.swap(result.node.mapped());
            m_spareAttributes.push_back(std::move(result.node));
        }
    }

    // Parsed and not yet consumed, in document order.
    std::deque<a2dSmrtPtr<a2dXMLTag>> m_elements;
    double m_scale = 1.0;
    a2dSmrtPtr<a2dXMLTag> m_startdoc;
    a2dSmrtPtr<a2dXMLTag> m_enddoc;
    a2dXMLTag* m_current = nullptr;

private:
    std::vector<a2dSmrtPtr<a2dXMLTag>> m_spareTags;
    std::vector<a2dXMLAttributeHash::node_type> m_spareAttributes;
};
