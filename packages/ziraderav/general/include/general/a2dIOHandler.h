// Bases of every reader, writer and tree walker: a2dIOHandler, and the two
// stream-bound branches a2dIOHandlerStrIn (reads bytes) and a2dIOHandlerStrOut
// (writes text as bytes, with a line-end mode).
#pragma once

#include <wx/filename.h>
#include <wx/longlong.h>
#include <wx/stream.h>
#include <wx/strconv.h>
#include <wx/string.h>
#include <wx/txtstrm.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "general/a2dRefMap.h"

// How an object made from a class name in a file is held from its first moment:
// counted for the kit's counted classes, owned outright for the others.
template <class T, class = void>
struct a2dHeldFromFile
{
    typedef std::unique_ptr<T> Pointer;
};
template <class T>
struct a2dHeldFromFile<T, std::void_t<decltype(std::declval<T&>().Own())>>
{
    typedef a2dSmrtPtr<T> Pointer;
};

class a2dIOHandler : public a2dRefMap
{
    wxDECLARE_ABSTRACT_CLASS(a2dIOHandler);

public:
    a2dIOHandler();
    ~a2dIOHandler() override;

    // A new object of the class registered under classname, or under the name the
    // rename table maps it to; null when no such class is registered.
    virtual wxObject* CreateObject(const wxString& classname);

    // The class registered under classname (or the name the rename table maps it
    // to) when it can be made and is a kind of kind; null otherwise.
    const wxClassInfo* FindCreatableClass(const wxString& classname, const wxClassInfo* kind) const;

    // A new T of the class a file names, held from the first moment. Empty when the
    // class is unknown or of another kind: then nothing is constructed, and the
    // caller reports the element as a load error.
    template <class T>
    typename a2dHeldFromFile<T>::Pointer CreateObjectOf(const wxString& classname)
    {
        typedef typename a2dHeldFromFile<T>::Pointer Pointer;
        const wxClassInfo* info = FindCreatableClass(classname, wxCLASSINFO(T));
        if (!info)
            return Pointer();
        wxObject* created = info->CreateObject();
        T* object = dynamic_cast<T*>(created);
        if (!object)
            delete created;
        return Pointer(object);
    }

    // A handler is neither saved nor loaded: both report and do nothing.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};

// Reads from a narrow byte stream.
class a2dIOHandlerStrIn : public a2dIOHandler
{
    wxDECLARE_ABSTRACT_CLASS(a2dIOHandlerStrIn);

public:
    // conv turns the bytes read into wide text; the handler keeps its own copy.
    explicit a2dIOHandlerStrIn(const wxMBConv& conv = wxConvUTF8);
    ~a2dIOHandlerStrIn() override;

    // Called at the start and the end of every Load: empty the id map and the
    // pending references.
    virtual void InitializeLoad();
    virtual void ResetLoad();

    // Whether this reader can read stream into object (null when a template only
    // tests a file); classInfo describes the documents of the asking template.
    virtual bool CanLoad(wxInputStream& stream, const a2dObject* object,
                         const wxClassInfo* classInfo) = 0;
    virtual bool Load(wxInputStream& stream, a2dObject* object) = 0;

    // Byte access to the input stream. Peek and Get answer the byte (0..255), or
    // wxEOF at the end of the stream or when there is no stream.
    int Peek();
    int Get();
    // Reads up to n bytes; answers how many were read.
    size_t Read(void* buffer, size_t n);
    // Clears the stream's error state and seeks to the absolute position.
    a2dIOHandlerStrIn& SeekI(wxFileOffset position);
    // Whether a read hit the end of the stream.
    bool Eof() const;

    const wxFileName& GetFileName() const { return m_filename; }
    void SetFileName(const wxFileName& filename) { m_filename = filename; }
    const wxMBConv& GetConv() const { return *m_conv; }
    wxInputStream* GetInputStream() const { return m_streami; }

protected:
    wxFileName m_filename;
    std::unique_ptr<wxMBConv> m_conv;
    // Not owned; set by Load for the duration of a load.
    wxInputStream* m_streami = nullptr;
};

// Writes wide text as bytes to a narrow byte stream.
class a2dIOHandlerStrOut : public a2dIOHandler
{
    wxDECLARE_ABSTRACT_CLASS(a2dIOHandlerStrOut);

public:
    // conv turns wide text into the bytes written; the handler keeps its own copy.
    explicit a2dIOHandlerStrOut(const wxMBConv& conv = wxConvUTF8);
    ~a2dIOHandlerStrOut() override;

    // Called at the start and the end of every Save.
    virtual void InitializeSave();
    virtual void ResetSave();

    virtual bool CanSave(const a2dObject* object) = 0;
    virtual bool Save(wxOutputStream& stream, a2dObject* object) = 0;

    // The number in the C locale: "%g" form, or fixed with the handler's precision.
    virtual void WriteDouble(double value);
    // Writes text with each "\n" in the line-end mode, converted to bytes.
    virtual void WriteString(const wxString& text);

    // Native stores Unix.
    void SetMode(wxEOL mode);
    wxEOL GetMode() const { return static_cast<wxEOL>(m_mode); }

    // Whether there is an output stream and it has no error set.
    bool IsOk() const;

    // Stream-style writers: each formats its value and hands it to WriteString.
    a2dIOHandlerStrOut& operator<<(const wxString& text);
    a2dIOHandlerStrOut& operator<<(const wxChar* text);
    a2dIOHandlerStrOut& operator<<(char c);
    a2dIOHandlerStrOut& operator<<(wchar_t c);
    a2dIOHandlerStrOut& operator<<(unsigned char value);
    a2dIOHandlerStrOut& operator<<(short value);
    a2dIOHandlerStrOut& operator<<(unsigned short value);
    a2dIOHandlerStrOut& operator<<(int value) { return *this << static_cast<long>(value); }
    a2dIOHandlerStrOut& operator<<(unsigned int value);
    a2dIOHandlerStrOut& operator<<(long value);
    a2dIOHandlerStrOut& operator<<(unsigned long value);
    a2dIOHandlerStrOut& operator<<(long long value);
    a2dIOHandlerStrOut& operator<<(unsigned long long value);
    a2dIOHandlerStrOut& operator<<(const wxLongLong& value);
    a2dIOHandlerStrOut& operator<<(const wxULongLong& value);
    a2dIOHandlerStrOut& operator<<(double value);
    a2dIOHandlerStrOut& operator<<(float value);

    const wxFileName& GetFileName() const { return m_filename; }
    void SetFileName(const wxFileName& filename) { m_filename = filename; }
    int32_t GetPrecision() const { return m_precision; }
    const wxMBConv& GetConv() const { return *m_conv; }
    wxOutputStream* GetOutputStream() const { return m_streamo; }

protected:
    wxFileName m_filename;
    // -1: no fixed precision.
    int32_t m_precision = -1;
    std::unique_ptr<wxMBConv> m_conv;
    // Not owned; set by Save.
    wxOutputStream* m_streamo = nullptr;
    // A wxEOL value; kept as an int so that a value outside the enumeration can be
    // held and refused by WriteString.
    int m_mode = wxEOL_UNIX;

private:
    // The conversion writes every ASCII character as that one byte, so ASCII text
    // needs no conversion call.
    bool m_asciiBytes = false;
    // Reused by WriteString, so that writing does not allocate per call.
    std::string m_bytes;
    std::wstring m_wide;
};
