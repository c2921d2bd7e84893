// a2dIOHandlerXMLPullExpat: the pull reader filled by expat, which is fed the input
// in chunks. External entities are never loaded, and internal entities other than
// the predefined ones are not expanded in text.
#pragma once

#include <cstddef>
#include <exception>
#include <string>

#include "xmlparse/a2dIOHandlerXMLPull.h"

struct XML_ParserStruct;

class a2dIOHandlerXMLPullExpat : public a2dIOHandlerXMLPull
{
    wxDECLARE_ABSTRACT_CLASS(a2dIOHandlerXMLPullExpat);

public:
    // Bytes read from the input and handed to the parser at a time.
    enum : size_t { ChunkSize = 1024 };

    a2dIOHandlerXMLPullExpat();
    ~a2dIOHandlerXMLPullExpat() override;

    // Creates the parser; the start sentinel becomes current.
    void InitializeLoad() override;
    // Frees the parser and every queued tag.
    void ResetLoad() override;

    // Parses on until the tag after the current one is queued or the input ends.
    wxString GetContent() override;
    void FillQueue() override;

    // The parser's current position; 0 when there is no parser.
    int GetParserLineNumber() const;
    int GetParserColumnNumber() const;

protected:
    // Reads one chunk and parses it; throws on a parse error.
    void ParseChunk();
    [[noreturn]] void ThrowParserError(bool report, const wxString& reportFormat);

    XML_ParserStruct* m_parser = nullptr;
    // The parser's current input buffer; valid during ParseChunk only.
    char* m_buffer = nullptr;
    // A read returned less than a full chunk: the final chunk was parsed.
    bool m_eof = false;
    // The parser scans a token cut by a chunk's end again from its start with the next
    // chunk. While chunks queue fewer than FewTags tags (they end inside long attribute
    // values or texts), each next chunk is twice as long, so reading a long token stays
    // linear. The size then stays for the rest of the load: documents with one long
    // token (embedded images) mostly hold more of them.
    size_t m_chunkSize = ChunkSize;
    enum : size_t { MaxChunkSize = 1024 * 1024, FewTags = 4 };

private:
    friend struct a2dExpatHandlers;
    // Set by a handler that failed (out of memory); rethrown after the chunk.
    std::exception_ptr m_handlerFailure;
    // Room for decoding the parser's UTF-8 texts.
    std::wstring m_decoded;
};
