#pragma once

// The administration screens on a fresh copy of the system database: two invoicing
// enterprises, two profiles, the configurator MASTER and the users BEA and USER.

#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "TestTemplates.h"

#include <memory>

class QTreeWidget;
class QWidget;

class TAdminScreenFixture {
public:
    TAdminScreenFixture();
    ~TAdminScreenFixture();

    SystemCopy& System() { return *FSystem; }
    TSetup& Setup() { return *FSetup; }
    TControllersManager& Manager() { return *FManager; }
    // Opens the screen registered under the name and answers its controller.
    TCustomController& Open(const QString& AClassName);
    // Gives the user the profile in the enterprise of INVOICING.
    void Assign(const QString& AUser, const QString& AEnterprise, const QString& AProfile);
    QStringList Assignments(const QString& AUser);

private:
    std::unique_ptr<SystemCopy> FSystem;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

// The rows of a list of styled rows as the texts of their elements, "first/second".
QStringList TreeRows(const QTreeWidget& ATree);
// A styled row as "Style name=text|name=text", its elements in order.
QString StyledRowText(const QWidget* ARow);

// Runs the deferred deletes (closed windows, freed dialogs).
void FlushDeletes();
