// The "transform" attribute of drawings: a list of transforms such as
// "translate(10, 5) rotate(90)" read into an affine matrix, and the single
// "matrix( ... )" form the system writes.
#pragma once

#include <wx/string.h>

#include "artbase/a2dAffineMatrix.h"

// Composes the transforms of text onto matrix, each applied after those before it.
// Returns false for an empty text (error untouched) and on a syntax error (error
// set; the matrix may already hold the transforms before the faulty one).
bool ParseTransformAttribute(a2dAffineMatrix& matrix, const wxString& text, wxString& error);

// The form the canvas code calls: the text onto matrix, the error text dropped.
inline bool ParseTransformAttribute(const wxString& text, a2dAffineMatrix& matrix)
{
    wxString error;
    return ParseTransformAttribute(matrix, text, error);
}

// "matrix( a00 a01 a10 a11 a20 a21 )", each number as "%g" in the C locale.
wxString a2dMatrixToTransformText(const a2dAffineMatrix& matrix);
