// QzDocument: the document of every drawing (*.pvz) and element library (*.lib). Its
// root drawing "top" holds the cameleon "outsideKVX" whose diagram holds the
// controller; it reads and writes itself through a2dIOHandlerPelvoIn/Out and keeps
// symbol definitions that nothing uses out of drawing files; files are written through
// a temporary file that replaces the target only when everything was written.
#pragma once

#include "editor/a2dCanvasDocument.h"

#include <cstdint>

class a2dDocumentEvent;
class Regler;

class QzDocument : public a2dCanvasDocument
{
    wxDECLARE_DYNAMIC_CLASS(QzDocument);
    wxDECLARE_EVENT_TABLE();

public:
    // A root drawing cloned from the outside habitat's drawing template, whose root
    // object becomes the kit's current cameleon root.
    QzDocument();
    ~QzDocument() override;

    bool IsLibrary() const { return m_purpose == 2; }

    // The document's own processor: no undo limit, its menu-string, do, undo and redo
    // events reach the document.
    void CreateCommandProcessor() override;

    // The controller of a device type of the new-document dialog at (0, 0), with its
    // program drawing; none (after the assertion) for a type outside the table.
    static Regler* CreateDeviceController(int32_t devType);

    // The file format: the "pelvo" element, its header and the root drawing.
    void Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite) override;
    void Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser) override;

    // Housekeeping of the root's cameleons around saving (beforeSave true before,
    // false after) and after loading (afterLoad): repeated entries removed; in a
    // drawing with a main object, cameleons that no instance uses are left out of
    // the file and released after loading; the rest arranged six in a row.
    void TidyCameleons(bool beforeSave, bool afterLoad);

    void SetLastError(const a2dError& error) { m_lastError = error; }

    // Load and save through the pelvo reader and writer; failures are reported and
    // kept as the last error. A stream that failed while written is a failure.
    wxInputStream& DoLoadDocument(wxInputStream& stream, a2dIOHandlerStrIn* handler) override;
    wxOutputStream& DoSaveDocument(wxOutputStream& stream, a2dIOHandlerStrOut* handler) override;

    // 1 drawing, 2 library.
    int32_t m_purpose = 1;
    // Load-time memo of the Modbus block reader: -1 when nothing is remembered.
    int32_t m_modbusChoice = -1;
    bool m_modbusAdded = false;

protected:
    void OnIdle(wxIdleEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);
    // The cameleon "outsideKVX" with its diagram "The outside world"; a drawing asks
    // for the device type and gets its controller, whose program is shown. Cancelling
    // the question fails the event, so that no document is added.
    void OnNewDocument(a2dDocumentEvent& event);
    void OnOpenDocument(a2dDocumentEvent& event);
    // A changed document that has a file is written to it; an unchanged saved one is
    // not written (result false, no error); any other goes to Save As.
    void OnSaveDocument(a2dDocumentEvent& event);
    void OnSaveAsDocument(a2dDocumentEvent& event);
    // Writes the document to path through a temporary file; false, reported and in
    // the event, when the target was not replaced.
    bool WriteToFile(a2dDocumentEvent& event, const wxString& path, bool notifyViews);

    // Connects the document to the modification events of the cameleons and
    // controllers and to the cameleon events of the drawings below the root.
    void ConnectEvents();
};
