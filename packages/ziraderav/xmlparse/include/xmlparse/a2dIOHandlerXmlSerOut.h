// a2dIOHandlerXmlSerOut: writes a tree of a2dObjects as XML. It prepares the XML
// writer, hands it to the object's Save and cleans up; the objects write their
// own elements.
#pragma once

#include "xmlparse/a2dIOHandlerXMLWrite.h"

class a2dIOHandlerXmlSerOut : public a2dIOHandlerXMLWrite
{
    wxDECLARE_DYNAMIC_CLASS(a2dIOHandlerXmlSerOut);

public:
    a2dIOHandlerXmlSerOut();
    ~a2dIOHandlerXmlSerOut() override;

    bool CanSave(const a2dObject* object) override;
    // Writes object's tree (no declaration, no root element of its own); false,
    // with a report, when the stream is not usable, and false when an object recorded
    // an error in this writer's error record while it was written.
    bool Save(wxOutputStream& stream, a2dObject* object) override;

    a2dObject* GetSavedObject() const { return m_doc; }

    // Factor by which drawing objects multiply the coordinates they write; 1.0.
    double GetScale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }

    // The next object written gets its "id" even when it has a single owner: objects
    // owned outside a child list are found again by it when read.
    void SetWriteIdOnce(bool on = true) { m_writeIdOnce = on; }
    // Whether the switch was on; it is off afterwards.
    bool TakeWriteIdOnce()
    {
        const bool on = m_writeIdOnce;
        m_writeIdOnce = false;
        return on;
    }

protected:
    // The object being saved; set by Save.
    a2dObject* m_doc = nullptr;
    double m_scale = 1.0;
    bool m_writeIdOnce = false;
};
