// ConfigPelvo: the program's settings, kept in "Pelvo2.ini" in the settings
// directory. Its settings groups (language choice, styles, view switches, ...) come
// with the settings subsystem; now it carries the configuration store and the language.
#pragma once

#include <wx/fileconf.h>
#include <wx/intl.h>

#include <memory>

#include "CustomColours.h"

class a2dDocumentCommandProcessor;
#include "artbase/a2dFill.h"
#include "artbase/a2dFont.h"
#include "artbase/a2dStroke.h"

class ConfigPelvo
{
public:
    // Deletes an existing settings object and makes a new one with its defaults.
    static void Create();
    static void Destroy();
    // The settings object; null before Create.
    static ConfigPelvo* Get();

    // The program's directory when "UseLocalCfg.ini" lies there, else the user's
    // settings directory; with a trailing separator.
    static wxString GetConfigDir();
    static wxString GetConfigFile() { return GetConfigDir() + "Pelvo2.ini"; }

    // Reads "Pelvo2.ini"; settings missing there keep their defaults.
    void Read();
    // Writes every setting to "Pelvo2.ini" through a temporary file; a failure is
    // reported and leaves the previous file as it was.
    bool Write();

    wxConfigBase& GetConfig() { return *m_config; }
    wxLanguage GetLanguage() const { return m_language; }

    // The colour dialogs' user colours and the global line, fill and text style of new
    // objects; kept in memory now, stored with the settings groups.
    CustomColours m_userColours;
    a2dStroke m_globalStroke;
    a2dFill m_globalFill;
    a2dFont m_textFont;
    int m_textAlignment = 41;
    // Not stored.
    int m_textFlags = 90;
    a2dStroke m_textStroke;
    a2dFill m_textFill;
    // Group "/Ansicht": "Seitennummer", "Seitenraster", "Gitterraster".
    bool m_showPageNumbers = true;
    bool m_showPageGrid = true;
    bool m_showDrawingGrid = true;

    // Group "/History": the default extension and directory of the templates last
    // chosen for opening and for import or export.
    wxString m_lastOpenDoc = wxS("pvz");
    wxString m_lastOpenDir;
    wxString m_lastImportDoc = wxS("png");
    wxString m_lastImportDir;

    // Exchanges the document manager's last chosen templates with the settings: with
    // store they are kept here, else the drawing templates matching the kept
    // extensions become the chosen ones again, with the kept directories.
    void UpdatePreferredDocTemplates(bool store);
    void UpdatePreferredDocTemplates(a2dDocumentCommandProcessor& processor, bool store);

private:
    ConfigPelvo();

    std::unique_ptr<wxFileConfig> m_config;
    wxLanguage m_language = wxLANGUAGE_GERMAN;
};

// Keeps the toolkit's classic layout of the user's directories when ".Vandrel/Pelvo2"
// exists in the user's configuration directory, else the XDG layout when its
// configuration directory exists.
void InitStandardPathsFileLayout();
