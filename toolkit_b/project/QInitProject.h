#pragma once

class QWidget;
class QBQMessageBoxOption;

// The program's side of the toolkit's project settings: names, dialog
// margins and heights, font, and the look of every message box.
class QInitProject
{
public:
    QInitProject() { }

    static void InitProject(QWidget* widget);
    static void InitMessageBox();
    static void releseProject();
};

// The program's message-box look; nothing for a null option.
void MessageBoxOptionCallback(QBQMessageBoxOption* option);
