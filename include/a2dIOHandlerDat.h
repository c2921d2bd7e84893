// a2dIOHandlerDatIn, a2dIOHandlerDatOut: "DAT files" of canvas documents, small text
// files that start with "# DAT file" and point to the drawing in the CVG file of the
// same directory and base name. Made by class name only: no document template names
// them. Not the controllers' function-data files, which share the extension.
#pragma once

#include "general/a2dIOHandler.h"

class a2dCanvasDocument;

class a2dIOHandlerDatIn : public a2dIOHandlerStrIn
{
    wxDECLARE_DYNAMIC_CLASS(a2dIOHandlerDatIn);

public:
    a2dIOHandlerDatIn();
    ~a2dIOHandlerDatIn() override;

    // The base's preparation; during a load also the kit's polygon-to-arc aberration
    // for the document (the canvas globals' habitat's, divided by its units scale).
    void InitializeLoad() override;
    void ResetLoad() override;

    // A stream that starts with "# DAT file", for a canvas document (or none) and a
    // canvas document class (or none). The stream is left at position 0.
    bool CanLoad(wxInputStream& stream, const a2dObject* object, const wxClassInfo* classInfo) override;
    // Loads D/N.cvg into the canvas document whose file is D/N.E and clears the check
    // flags of its drawing. False, reported, when that file cannot be loaded.
    bool Load(wxInputStream& stream, a2dObject* object) override;

    // The document of the load running; none outside Load.
    a2dCanvasDocument* GetDocument() const { return m_doc; }

    // The first bytes of every DAT file.
    static const char* const fileHead;
    enum : size_t { fileHeadSize = 10 };

protected:
    // Not owned.
    a2dCanvasDocument* m_doc = nullptr;
};

class a2dIOHandlerDatOut : public a2dIOHandlerStrOut
{
    wxDECLARE_DYNAMIC_CLASS(a2dIOHandlerDatOut);

public:
    a2dIOHandlerDatOut();
    ~a2dIOHandlerDatOut() override;

    void InitializeSave() override;
    void ResetSave() override;

    // A canvas document.
    bool CanSave(const a2dObject* object) override;
    // Writes the line "# DAT file": the drawing stays in its CVG file. False when the
    // stream did not take it.
    bool Save(wxOutputStream& stream, a2dObject* object) override;

protected:
    // Not owned; set while Save runs.
    a2dCanvasDocument* m_doc = nullptr;
};
