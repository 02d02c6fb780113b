/*
 * Drives the settings screen end to end: the fixture signs in on a local service, builds the real
 * module, pushes it above a placeholder page and then clicks and types in its widgets. Results are
 * read back from the table's storage, the user defaults, the keychain and the service's request
 * log. Rows for the phone number and alerts depend on two asynchronous answers, the profile and
 * the notification status, and the tests hold or replace either one to fix their order. The
 * notification centre has to be installed before the screen is built, and the accessors work only
 * after build(), since they go through the current screen. Tests that loop over cases drop the
 * window's root controller after each one, so every case starts with a new screen.
 */
#include "ScreenFixture.h"

#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/DataSource/SettingsDataSource.h"
#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/SettingsPresenter.h"
#include "Controllers/MainWorkflow/SettingsModule/SettingsAssembly.h"
#include "Controllers/MainWorkflow/SettingsModule/SettingsModuleDelegate.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/LogoutCell/LogoutCell.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/LogoutCell/LogoutCellViewModel.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/PersonalTraderCell/PersonalTraderCell.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/PersonalTraderCell/PersonalTraderCellViewModel.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsController.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsVC.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/User/UserContentService.h"
#include "Library/BusinessLogic/Services/User/UserServiceFactoryImpl.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/Cell/Checkmark/CheckmarkCell.h"
#include "Library/UI/ReusableViews/Cell/Checkmark/CheckmarkCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Switch/SwitchCell.h"
#include "Library/UI/ReusableViews/Cell/Switch/SwitchCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Title/TitleCellViewModel.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderViewModel.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/TitleSwitchView.h"
#include "Platform/Core/UserNotificationCenter.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/Switch.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/TextField.h"

#include <L10n.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QTest>

#include <mutex>
#include <thread>

namespace {

using Status = UserNotificationCenter::AuthorizationStatus;

// Section 2 of the table writes this key and section 3 the next one. Both are removed before and
// after each test, because a leftover period would change which row starts out selected.
const QString kChartKey = QStringLiteral("kChartPeriod");
const QString kPairsKey = QStringLiteral("kPairsChartPeriod");
// The first test expects this number without replacing any reply, so it has to match the profile
// the local service gives by default.
const QString kNumber = QStringLiteral("+41440000000");

// A notification centre answering with a status of the test's choice on a thread of its own, as
// the platform's does; while held, answers wait for release().
class StatusCenter : public UserNotificationCenter
{
public:
    // Held answers are let go first so that they still run, then every thread is joined:
    // destroying a std::thread that is still joinable ends the process.
    ~StatusCenter() override
    {
        release();
        for (std::thread& thread : threads_)
            thread.join();
    }

    // Grants the request whatever status is set; the status only matters to
    // getNotificationSettings().
    void requestAuthorization(AuthorizationOptions, AuthorizationCompletion completion) override
    {
        answer([completion] { completion(true, std::nullopt); });
    }
    void getNotificationSettings(SettingsCompletion completion) override
    {
        // The status is read when the question is asked, not when the answer is delivered. An
        // answer held back therefore carries the old status, and a change shows only at the next
        // request.
        const Status current = status;
        answer([completion, current] { completion(NotificationSettings { current }); });
    }

    void hold() { held_ = true; }
    void release()
    {
        std::vector<std::function<void()>> waiting;
        {
            // Clearing the flag and taking the list under one lock leaves no gap: a request
            // arriving meanwhile either is in the list taken here or sees held_ as false and
            // starts at once.
            std::lock_guard lock(mutex_);
            held_ = false;
            waiting.swap(waiting_);
        }
        // Started after the lock is given up, so a completion that asks the centre something again
        // does not meet a mutex held here.
        for (auto& task : waiting)
            threads_.emplace_back(std::move(task));
    }

    // Authorized by default, so a test that leaves it alone gets the alerts switch in section 1
    // instead of the note.
    std::atomic<Status> status = Status::authorized;

private:
    // The task never runs on the caller's stack: it is queued while answers are held and otherwise
    // gets a new thread. The screen thus receives its completion on a thread other than the one
    // that asked.
    void answer(std::function<void()> task)
    {
        {
            std::lock_guard lock(mutex_);
            if (held_) {
                waiting_.push_back(std::move(task));
                return;
            }
        }
        threads_.emplace_back(std::move(task));
    }

    std::mutex mutex_;
    bool held_ = false;
    std::vector<std::function<void()>> waiting_;
    // Finished threads stay here as well, since each one has to be joined in the destructor.
    std::vector<std::thread> threads_;
};

// Counts instead of setting a flag, so a test can tell one logout from none or from several.
class LogoutRecorder : public SettingsModuleDelegate
{
public:
    void settingsModuleDidLogout() override { ++logouts; }
    int logouts = 0;
};

// The application's user services, but the profile the service answers with is JSON null. The
// transport hands a reply body on only when it is an object or a list, so no reply of the local
// service reaches the screen as a missing profile: this stands in for such a reply.
class NullProfileService : public UserContentService
{
public:
    Single<std::optional<TokenReply>> authorize(const QString& email) override { return real_->authorize(email); }
    Single<std::optional<TokenReply>> refreshToken() override { return real_->refreshToken(); }
    Single<std::optional<TokenReply>> registerDeviceToken(const QString& token) override
    {
        return real_->registerDeviceToken(token);
    }
    Single<Unit> logout() override { return real_->logout(); }
    Single<std::optional<UserProfileDomainModel>> loadUserProfile() override
    {
        // The real load still runs, so the request reaches the local service, where a test can
        // hold and count it. Only its result is swapped for an empty one.
        return real_->loadUserProfile().map(
            [](std::optional<UserProfileDomainModel>) { return std::optional<UserProfileDomainModel>(); });
    }
    Single<QJsonValue> updateUserProfile(const std::optional<QJsonObject>& profile) override
    {
        return real_->updateUserProfile(profile);
    }
    Single<QJsonValue> saveTraderPhoneNumber(const QString& phone) override
    {
        return real_->saveTraderPhoneNumber(phone);
    }

private:
    std::unique_ptr<UserContentService> real_ = UserServiceFactoryImpl().makeUserContentService();
};

// Replaces the user content service alone; every other service comes from the base factory
// unchanged.
class NullProfileServices : public ServiceFactoryImpl
{
public:
    std::unique_ptr<UserContentService> makeUserContentService() override
    {
        return std::make_unique<NullProfileService>();
    }
};

// Serves both as a reply put in place of the service's own and as the body expected in an update.
// Objects are compared whole, so an update that dropped or altered one of the other switches would
// fail the comparison.
QJsonObject profileJson(bool alerts, const std::optional<QString>& number)
{
    // The three switches the screen never shows are set apart from their defaults.
    QJsonObject profile { { "IsNotificationForAlertsEnable", alerts },
                          { "IsNotificationForNewsEnable", true },
                          { "IsNotificationForOnlyFXNewsEnable", true },
                          { "IsNotificationForOnlyFundNewsEnable", false } };
    // Without a number the key is left out altogether, which is not the same as sending an empty
    // string.
    if (number)
        profile.insert("TraderPhoneNumber", *number);
    return profile;
}

// The settings screen pushed above a "More" page, as the More tab opens it, for a subscriber
// signed in on the local service.
class Settings : public ScreenTest
{
protected:
    // The centre and the cleared defaults have to be in place before a test calls build(), because
    // the screen reads the stored periods and asks for the authorization while it is being set up.
    void SetUp() override
    {
        ScreenTest::SetUp();
        ui::Application::shared()->finishLaunching();
        UserNotificationCenter::setCurrent(center);
        UserDefaults::standard().remove(kChartKey);
        UserDefaults::standard().remove(kPairsKey);
        signInOnService();
        // Empties the request log after signing in, so that counts such as one profile read cover
        // only what the screen itself sends.
        service_->control("DELETE", "/_control/requests");
    }

    void TearDown() override
    {
        ScreenTest::TearDown();
        // The current centre is shared by the whole process, so it is reset here to keep a later
        // test from meeting this test's status or held answers.
        UserNotificationCenter::setCurrent(nullptr);
        UserDefaults::standard().remove(kChartKey);
        UserDefaults::standard().remove(kPairsKey);
    }

    // Puts up a new screen without waiting for the profile: on return the period rows are there,
    // while sections 0 and 1 may still be empty. It can be called again in one test once the
    // previous root controller has been removed.
    void build()
    {
        more = new PlaceholderVC(QStringLiteral("More"), assemblyFactory.serviceFactory()->makeErrorHandler());
        navigation = new ui::NavigationController(more);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
        vc = qobject_cast<SettingsVC*>(assemblyFactory.makeSettingsAssembly()->buildModule(
            [this](const std::shared_ptr<SettingsModuleInterface>& module) {
                // The callback hands over the module while it is being built, which is the moment
                // to keep the presenter and attach the recorder, before the screen is pushed.
                presenter = std::dynamic_pointer_cast<SettingsPresenter>(module);
                module->setModuleDelegate(recorder);
            }));
        ASSERT_NE(vc, nullptr);
        ASSERT_NE(presenter.lock(), nullptr);
        navigation->pushViewController(vc, false);
        KeyWindow::settle();
        // Lays the page out now, since the tests go on to read row rectangles and click at
        // positions computed from them.
        ui::Layout::layoutIfNeeded(vc->view());
        KeyWindow::settle();
    }
    // Built, with the profile's rows in place.
    void buildLoaded()
    {
        build();
        // Section 0 gets its single row only when both the profile and the notification status are
        // known, so this one condition covers both answers.
        ASSERT_TRUE(spinUntil([this] { return storage()->numberOfItems(0) == 1; }));
        KeyWindow::settle();
    }

    ui::MemoryStorage* storage() const { return vc->controller()->manager()->storage(); }
    ui::TableView* table() const { return vc->controller()->tableView(); }

    bool loadingShown() const
    {
        // An indicator that was never made counts as hidden, and asking does not create one.
        return vc->animatedActivityIndicatorIfMade() && vc->animatedActivityIndicatorIfMade()->isVisible();
    }

    // Finds the cell of a row by scrolling the row to the top on each try, as a table may have no
    // cell for a row out of view. Gives null when the wait runs out or when the row's cell is of
    // another type. The scroll offset stays changed afterwards.
    template<typename Cell>
    Cell* cellAt(int section, int row = 0)
    {
        Cell* cell = nullptr;
        const bool shown = testwait::waitUntil([&] {
            table()->setContentOffset(QPointF(0, table()->rectForRow({ section, row }).top()));
            KeyWindow::settle();
            cell = dynamic_cast<Cell*>(table()->cellForRow({ section, row }));
            return cell != nullptr;
        });
        return shown ? cell : nullptr;
    }

    std::shared_ptr<CheckmarkCellViewModel> periodRow(int section, int row) const
    {
        return std::dynamic_pointer_cast<CheckmarkCellViewModel>(storage()->item({ section, row }));
    }
    // The titles of a group's selected rows.
    QStringList selectedTitles(int section) const
    {
        // Title rows are checkmark models too, so one wrongly marked as selected would appear in
        // the result. That matters because a title row has the same raw value, 0, as "Intraday"
        // below it.
        QStringList titles;
        for (const auto& item : storage()->items(section)) {
            auto row = std::dynamic_pointer_cast<CheckmarkCellViewModel>(item);
            if (row && row->item.isSelected)
                titles.append(row->item.title);
        }
        return titles;
    }

    // Looks the field up anew each time, so no pointer is kept across a rebuild or a reload of the
    // rows. Section 0 must already have its row.
    ui::TextField* phoneField() { return cellAt<PersonalTraderCell>(0)->phoneTextField(); }
    // Works through key events so that the field's own filter sees each character: a refused one
    // is dropped alone and the rest still arrive. With an empty text only the erasing remains,
    // which clears the field.
    void typePhone(const QString& text)
    {
        ui::TextField* field = phoneField();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    void tapSave()
    {
        QTest::mouseClick(cellAt<PersonalTraderCell>(0)->saveButton(), Qt::LeftButton);
        KeyWindow::settle();
    }

    QList<QJsonObject> profileReads() const { return requests("GET", "/api/UserProfile"); }
    QList<QJsonObject> profileUpdates() const { return requests("PUT", "/api/UserProfile"); }
    static QJsonObject body(const QJsonObject& request)
    {
        // The request log keeps a body as text. One that is not a JSON object parses to an empty
        // object here, so comparisons with a real profile fail instead of crashing.
        return QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
    }

    std::optional<QString> alertTitle() const
    {
        ui::AlertController* alert = keyWindow->topAlert();
        // Empty both when no alert is up and when the alert has no title.
        return alert ? alert->alertTitle() : std::nullopt;
    }
    std::optional<QString> awaitAlert() const
    {
        // The outcome of the wait is not checked: after a time-out there is no alert, so the title
        // is empty and the caller's comparison fails.
        spinUntil([this] { return keyWindow->topAlert() != nullptr; });
        return alertTitle();
    }
    // Taps the button of the alert on top.
    void answerAlert(int action)
    {
        ui::AlertController* alert = keyWindow->topAlert();
        ASSERT_NE(alert, nullptr);
        // The index follows the order of the alert's actions; in the logout question 0 is "NO" and
        // 1 is "YES".
        QTest::mouseClick(alert->buttonForAction(action), Qt::LeftButton);
        KeyWindow::settle();
        // Waits until the alert has gone, otherwise a following awaitAlert() could pick up this
        // one instead of the next.
        spinUntil([this] { return keyWindow->topAlert() == nullptr; });
    }

    // Made with the fixture, before SetUp() runs, so a test can set the status or hold answers
    // ahead of build().
    std::shared_ptr<StatusCenter> center = std::make_shared<StatusCenter>();
    std::shared_ptr<LogoutRecorder> recorder = std::make_shared<LogoutRecorder>();
    // These pointers are never deleted here and are overwritten by each build(). After the root
    // controller is removed they must not be used until the next one.
    PlaceholderVC* more = nullptr;
    ui::NavigationController* navigation = nullptr;
    SettingsVC* vc = nullptr;
    // Weak, so the fixture does not prolong the presenter's life once its screen is dropped. A
    // strong pointer could keep it reacting to the window after that.
    std::weak_ptr<SettingsPresenter> presenter;
};

TEST_F(Settings, SetUpShowsPeriodsAtOnceAndProfileRowsOnceProfileAndAuthorizationAreKnown)
{
    // Held before building, because the status may be asked for as soon as the screen is set up.
    center->hold();
    build();
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(vc->title(), QStringLiteral("Settings"));
    // All four sections exist from the start, the first two empty. The other two hold a title row
    // and four periods each, hence five rows.
    ASSERT_EQ(storage()->numberOfSections(), 4);
    EXPECT_EQ(storage()->numberOfItems(0), 0);
    EXPECT_EQ(storage()->numberOfItems(1), 0);
    EXPECT_EQ(storage()->numberOfItems(2), 5);
    EXPECT_EQ(storage()->numberOfItems(3), 5);

    // The profile has come; the rows still wait for the authorization.
    ASSERT_TRUE(spinUntil([this] { return keychain(StoredSettings::kPhoneKey).has_value(); }));
    KeyWindow::settle();
    EXPECT_EQ(storage()->numberOfItems(0), 0);
    EXPECT_TRUE(loadingShown());

    center->release();
    ASSERT_TRUE(spinUntil([this] { return storage()->numberOfItems(0) == 1; }));
    KeyWindow::settle();
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(vc->dataLoadedOnce());
    // Still one read: the late authorization completes the load already under way and does not
    // start another.
    EXPECT_EQ(profileReads().size(), 1);
    auto phone = std::dynamic_pointer_cast<PersonalTraderCellViewModel>(storage()->item({ 0, 0 }));
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->item, kNumber);
    EXPECT_EQ(phoneField()->text(), kNumber);
    auto alerts = std::dynamic_pointer_cast<SwitchCellViewModel>(storage()->item({ 1, 0 }));
    ASSERT_NE(alerts, nullptr);
    EXPECT_EQ(alerts->item.title, QStringLiteral("ALERTS"));
    EXPECT_EQ(keychain(StoredSettings::kPhoneKey), kNumber);
}

TEST_F(Settings, ProfileOfJsonNullHidesTheIndicatorAndLeavesThePeriodsWorking)
{
    // This factory is local to the test while the fixture's own one keeps serving real profiles,
    // so the screen is put together here instead of through build().
    AssemblyFactoryImpl nullProfiles(std::make_shared<NullProfileServices>());
    // Holds the single profile read so that the indicator can be seen before the reply arrives.
    hold("GET", "/api/UserProfile", 1);
    more = new PlaceholderVC(QStringLiteral("More"), assemblyFactory.serviceFactory()->makeErrorHandler());
    navigation = new ui::NavigationController(more);
    window()->setRootViewController(navigation);
    // An empty callback is passed, so this screen has no module delegate and the fixture's
    // presenter stays unset.
    vc = qobject_cast<SettingsVC*>(nullProfiles.makeSettingsAssembly()->buildModule({}));
    ASSERT_NE(vc, nullptr);
    navigation->pushViewController(vc, false);
    KeyWindow::settle();
    EXPECT_TRUE(loadingShown());
    release();
    ASSERT_TRUE(spinUntil([this] { return profileReads().size() == 1 && !loadingShown(); }));
    KeyWindow::settle();
    EXPECT_EQ(storage()->numberOfItems(0), 0);
    EXPECT_EQ(storage()->numberOfItems(1), 0);
    EXPECT_EQ(alertTitle(), std::nullopt);
    // An absent profile leaves the stored number absent as well, unlike a profile without a
    // number, which stores an empty string.
    EXPECT_FALSE(keychain(StoredSettings::kPhoneKey).has_value());

    // Row 3 of the last section is "3 Months", whose raw value is also 3, the number expected in
    // the defaults below.
    CheckmarkCell* cell = cellAt<CheckmarkCell>(3, 3);
    ASSERT_NE(cell, nullptr);
    QTest::mouseClick(cell->actionButton(), Qt::LeftButton);
    KeyWindow::settle();
    EXPECT_EQ(UserDefaults::standard().integerForKey(kPairsKey), 3);
    // The screen is dropped here and not left to TearDown(), because the local factory that built
    // it is destroyed when the test body ends.
    window()->setRootViewController(nullptr);
    KeyWindow::settle();
}

TEST_F(Settings, PeriodGroupsSelectTheStoredPeriod)
{
    struct Case {
        const char* name;
        std::optional<int> chart;
        std::optional<int> pairs;
        QStringList chartSelected;
        QStringList pairsSelected;
    };
    // 1 stands for "1 Month", offered only in the second group, and 5 for "1 Year", offered only
    // in the first. Stored under the other group's key they are valid periods without a row, so
    // nothing is selected. 6 and -1 are no periods at all and fall back to "Intraday", as does a
    // missing key.
    const Case cases[] = {
        { "nothing stored", std::nullopt, std::nullopt, { "Intraday" }, { "Intraday" } },
        { "offered in one group only", 1, 5, {}, {} },
        { "offered", 5, 1, { "1 Year" }, { "1 Month" } },
        { "out of range", 6, -1, { "Intraday" }, { "Intraday" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty value removes the key, so what the previous case stored does not carry over.
        for (const auto& [key, value] : { std::pair { kChartKey, c.chart }, std::pair { kPairsKey, c.pairs } }) {
            if (value)
                UserDefaults::standard().setInteger(key, *value);
            else
                UserDefaults::standard().remove(key);
        }
        // There is no need to wait for the profile, since the period rows are in place at once.
        build();
        EXPECT_EQ(selectedTitles(2), c.chartSelected);
        EXPECT_EQ(selectedTitles(3), c.pairsSelected);
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

TEST_F(Settings, PeriodGroupsAreOneCardUnderTheirTitleRow)
{
    build();
    const QStringList chart = { "UNDERLYINGS AND FUNDS", "Intraday", "3 Months", "6 Months", "1 Year" };
    const QStringList pairs = { "FX AND PRECIOUS METALS", "Intraday", "1 Month", "3 Months", "6 Months" };
    // Raw values are not row positions: "1 Year" sits in row 4 but has raw value 5, and "1 Month"
    // sits in row 2 with raw value 1.
    const QList<int> chartRaw = { 0, 0, 3, 4, 5 };
    const QList<int> pairsRaw = { 0, 0, 1, 3, 4 };
    for (int section : { 2, 3 }) {
        const QStringList& titles = section == 2 ? chart : pairs;
        const QList<int>& raw = section == 2 ? chartRaw : pairsRaw;
        for (int row = 0; row < 5; ++row) {
            SCOPED_TRACE(titles.at(row).toStdString());
            auto model = periodRow(section, row);
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(model->item.title, titles.at(row));
            EXPECT_EQ(std::get<int>(model->item.rawValue), raw.at(row));
            // Only the first row keeps its top edge and only the last its bottom edge, which makes
            // five separate cells look like one card.
            EXPECT_EQ(model->item.hideTop, row > 0);
            EXPECT_EQ(model->item.hideBottom, row < 4);
            // The title row shares raw value 0 with "Intraday"; having disableSelection set is
            // what tells it apart.
            EXPECT_EQ(model->disableSelection.has_value(), row == 0);
        }
    }
}

TEST_F(Settings, PeriodTapWritesOnlyItsGroupsKey)
{
    struct Case {
        const char* name;
        int section;
        int row;
        std::optional<qint64> chart;
        std::optional<qint64> pairs;
        QStringList chartSelected;
        QStringList pairsSelected;
    };
    // The expected defaults are empty where nothing may be written. Tapping the already selected
    // "Intraday" leaves its key absent and does not store 0, and a title row ignores the tap.
    const Case cases[] = {
        { "1 Month of the FX group", 3, 2, std::nullopt, 1, { "Intraday" }, { "1 Month" } },
        { "1 Year of the underlyings group", 2, 4, 5, std::nullopt, { "1 Year" }, { "Intraday" } },
        { "the selected row", 2, 1, std::nullopt, std::nullopt, { "Intraday" }, { "Intraday" } },
        { "a title row", 3, 0, std::nullopt, std::nullopt, { "Intraday" }, { "Intraday" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults::standard().remove(kChartKey);
        UserDefaults::standard().remove(kPairsKey);
        // Waits for the profile's rows first, because their arrival above the period groups would
        // move the row between finding its cell and clicking it.
        buildLoaded();
        CheckmarkCell* cell = cellAt<CheckmarkCell>(c.section, c.row);
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell->actionButton(), Qt::LeftButton);
        KeyWindow::settle();
        EXPECT_EQ(UserDefaults::standard().integerForKey(kChartKey), c.chart);
        EXPECT_EQ(UserDefaults::standard().integerForKey(kPairsKey), c.pairs);
        EXPECT_EQ(selectedTitles(2), c.chartSelected);
        EXPECT_EQ(selectedTitles(3), c.pairsSelected);
        // Any period row ends up checked, the already selected one included; row 0, the title,
        // never shows a checkmark.
        EXPECT_EQ(cell->isCheckmarkSelected(), c.row > 0);
        // Periods are kept on the device only, so a tap sends no profile update.
        EXPECT_TRUE(profileUpdates().isEmpty());
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

TEST_F(Settings, SavingAPhoneNumber)
{
    struct Case {
        const char* name;
        QString typed;
        bool sent;
        QString alert;
    };
    const QString refused = ErrorBuilder(K::ErrorsConstant::invalidPhoneNumber).localizedDescription();
    // A number is checked on saving, not while typing: a space or a letter can be entered but is
    // refused before any request. The empty text is accepted and sent, as are "#" and "*".
    const Case cases[] = {
        { "a space", "+41 44", false, refused },
        { "a letter", "+4144a", false, refused },
        { "the empty text", "", true, L10n::traderPhoneAlertSuccessMessage() },
        { "a number", "+41#44*1", true, L10n::traderPhoneAlertSuccessMessage() },
    };
    buildLoaded();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the log for each case, so that one update means this case's own save.
        service_->control("DELETE", "/_control/requests");
        typePhone(c.typed);
        // Shows that the field let the text through unchanged, so the refusal that follows comes
        // from the save and not from the typing filter.
        ASSERT_EQ(phoneField()->text(), c.typed);
        tapSave();
        EXPECT_EQ(awaitAlert(), c.alert);
        EXPECT_FALSE(loadingShown());
        answerAlert(0);
        if (c.sent) {
            ASSERT_EQ(profileUpdates().size(), 1);
            EXPECT_EQ(body(profileUpdates().at(0)).value("TraderPhoneNumber"), QJsonValue(c.typed));
            EXPECT_TRUE(profileUpdates().at(0).value("query").toObject().isEmpty());
            EXPECT_EQ(keychain(StoredSettings::kPhoneKey), c.typed);
        } else {
            EXPECT_TRUE(profileUpdates().isEmpty());
        }
        // Let a later save pass the button's tap throttle.
        QTest::qWait(350);
    }
}

TEST_F(Settings, SavingBeforeTheProfileArrivedDoesNothing)
{
    hold("GET", "/api/UserProfile", 1);
    build();
    // The phone row exists only once the profile is there: save through its view model's path.
    ASSERT_NE(presenter.lock(), nullptr);
    // No profile has arrived to merge the number into, so the call has to end without a request or
    // an alert.
    presenter.lock()->saveTraderPhoneNumber(QStringLiteral("+41"));
    release();
    ASSERT_TRUE(spinUntil([this] { return storage()->numberOfItems(0) == 1; }));
    KeyWindow::settle();
    // Checked after the profile has come, so a save merely put off until then would be noticed
    // too.
    EXPECT_TRUE(profileUpdates().isEmpty());
    EXPECT_EQ(alertTitle(), std::nullopt);
}

TEST_F(Settings, SwitchSendsTheWholeProfileAndKeepsItsStateAfterAFailure)
{
    // Replaces one reply only, giving a profile whose alerts are off, so that the tap below turns
    // them on.
    fault("GET", "/api/UserProfile", 200, 1, profileJson(false, kNumber));
    buildLoaded();
    SwitchCell* cell = cellAt<SwitchCell>(1);
    ASSERT_NE(cell, nullptr);
    ui::Switch* control = cell->titleSwitchView()->enabledSwitch();
    EXPECT_FALSE(control->isOn());

    // Only the first update fails; the phone save later in the test gets the service's normal
    // answer.
    fault("PUT", "/api/UserProfile", 500, 1);
    QTest::mouseClick(control, Qt::LeftButton);
    ASSERT_TRUE(spinUntil([this] { return profileUpdates().size() == 1; }));
    // The update carries the complete profile with just the alerts changed from false to true; the
    // number and the other switches go along as they were received.
    EXPECT_EQ(body(profileUpdates().at(0)), profileJson(true, kNumber));
    ASSERT_TRUE(awaitAlert().has_value());
    answerAlert(0);
    // A failed update shows an alert but does not turn the switch back.
    EXPECT_TRUE(control->isOn());
    EXPECT_FALSE(loadingShown());

    // The next update, a successful phone save, still carries the switch's state.
    typePhone(QStringLiteral("+4122"));
    tapSave();
    ASSERT_TRUE(spinUntil([this] { return profileUpdates().size() == 2; }));
    EXPECT_EQ(body(profileUpdates().at(1)), profileJson(true, QStringLiteral("+4122")));
    EXPECT_EQ(awaitAlert(), L10n::traderPhoneAlertSuccessMessage());
}

TEST_F(Settings, ProfileWithoutNumberShowsThePlaceholderAndEmptiesTheStoredNumber)
{
    // Stores a number beforehand, so that its replacement by the empty string can be observed.
    ASSERT_TRUE(Keychain::shared().set(QString::fromLatin1(StoredSettings::kPhoneKey), kNumber));
    fault("GET", "/api/UserProfile", 200, 1, profileJson(true, std::nullopt));
    buildLoaded();
    EXPECT_EQ(phoneField()->text(), QString());
    EXPECT_EQ(phoneField()->placeholderText(), QStringLiteral("Enter a phone number"));
    // The key remains with an empty string as its value; a missing key would not compare equal
    // here.
    EXPECT_EQ(keychain(StoredSettings::kPhoneKey), QString());
}

TEST_F(Settings, NotificationsNotAllowedShowTheNoteInPlaceOfTheSwitch)
{
    // Every status but authorized, so provisional and ephemeral permission count as not allowed on
    // this screen.
    for (Status status : { Status::notDetermined, Status::denied, Status::provisional, Status::ephemeral }) {
        SCOPED_TRACE(int(status));
        // Set before building, because the centre takes the status at the moment it is asked.
        center->status = status;
        buildLoaded();
        ASSERT_EQ(storage()->numberOfItems(1), 1);
        auto note = std::dynamic_pointer_cast<TitleCellViewModel>(storage()->item({ 1, 0 }));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->item, L10n::settingsPushNotificationsDisabledTitle());
        // Its tap has nowhere to go on this platform and leaves the screen as it is.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                          table()->viewport()->mapFrom(table(), table()->rectForRow({ 1, 0 }).center().toPoint()));
        KeyWindow::settle();
        EXPECT_EQ(navigation->topViewController(), vc);
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

TEST_F(Settings, RestoringTheWindowAfterAllowingNotificationsShowsTheSwitch)
{
    center->status = Status::denied;
    buildLoaded();
    ASSERT_NE(std::dynamic_pointer_cast<TitleCellViewModel>(storage()->item({ 1, 0 })), nullptr);

    center->status = Status::authorized;
    // Minimizing and restoring makes the application active again, which is what prompts the
    // screen to load once more.
    window()->showMinimized();
    KeyWindow::settle();
    window()->showNormal();
    ASSERT_TRUE(spinUntil([this] {
        return std::dynamic_pointer_cast<SwitchCellViewModel>(storage()->item({ 1, 0 })) != nullptr;
    }));
    // One read from building and one from the restore. The row counts below show that the second
    // load replaced the rows and did not add to them.
    EXPECT_EQ(profileReads().size(), 2);
    EXPECT_EQ(storage()->numberOfItems(0), 1);
    EXPECT_EQ(storage()->numberOfItems(1), 1);
    EXPECT_EQ(storage()->numberOfItems(2), 5);
}

TEST_F(Settings, RestoringTheWindowAfterTheScreenIsGoneLoadsNothing)
{
    buildLoaded();
    window()->setRootViewController(nullptr);
    KeyWindow::settle();
    // Cleared once the screen is gone, so its own first load does not count against the check at
    // the end.
    service_->control("DELETE", "/_control/requests");
    window()->showMinimized();
    KeyWindow::settle();
    window()->showNormal();
    KeyWindow::settle();
    // Without this the test could pass for the wrong reason: a window that never became active
    // again would cause no load either.
    ASSERT_EQ(ui::Application::shared()->applicationState(), ui::Application::State::Active);
    EXPECT_TRUE(profileReads().isEmpty());
}

TEST_F(Settings, PhoneFieldFilter)
{
    struct Case {
        QString text;
        qsizetype location;
        qsizetype length;
        QString replacement;
        bool allowed;
    };
    const QString twenty(20, QLatin1Char('1'));
    const QString twentyOne(21, QLatin1Char('1'));
    // A range must lie inside the text: 2,2 in "123" ends at 4 and is refused. Only a lone ";" or
    // "," is refused, so ";4" passes. The length cases fit a limit of 20 on what remains after
    // taking out the range, not counting the replacement: 20 - 0 = 20 and 21 - 1 = 20 pass, while
    // 21 - 0 = 21 and 22 - 1 = 21 do not.
    const Case cases[] = {
        { "", 0, 0, "+", true },          { "", 1, 0, "+", false },       { "", 0, 1, "", false },
        { "123", 2, 2, "4", false },      { "123", 3, 0, "4", true },     { "123", 1, 1, ";", false },
        { "123", 3, 0, ",", false },      { "123", 3, 0, ";4", true },    { twenty, 20, 0, "1", true },
        { twentyOne, 21, 0, "1", false }, { twentyOne, 20, 1, "", true }, { twentyOne + "1", 21, 1, "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            (c.text + " " + QString::number(c.location) + "," + QString::number(c.length) + " " + c.replacement)
                .toStdString());
        EXPECT_EQ(PersonalTraderCell::shouldChangeCharacters(c.text, { c.location, c.length }, c.replacement),
                  c.allowed);
    }
}

TEST_F(Settings, PhoneFieldRefusesSeparatorsAndKeepsTwentyCharacters)
{
    buildLoaded();
    // Both separators are dropped one by one as they are typed, while the characters around them
    // stay.
    typePhone(QStringLiteral("+41;44,1"));
    EXPECT_EQ(phoneField()->text(), QStringLiteral("+41441"));

    typePhone(QString(25, QLatin1Char('7')));
    // The filter function accepts one more character at a length of twenty, so the cut at exactly
    // twenty seen here does not rest on that function alone.
    EXPECT_EQ(phoneField()->text(), QString(20, QLatin1Char('7')));

    typePhone(QString());
    // A paste arrives as one change of thirty characters. It is cut to the first twenty, not
    // refused as a whole.
    QGuiApplication::clipboard()->setText(QStringLiteral("123456789012345678901234567890"));
    QTest::keyClick(phoneField(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(phoneField()->text(), QStringLiteral("12345678901234567890"));
}

TEST_F(Settings, HeadersOfTheFirstThreeSectionsOnly)
{
    buildLoaded();
    const QStringList names = { "YOUR BANK'S CONTACT", "PUSH NOTIFICATIONS", "TIME FRAME FOR PERFORMANCE GRAPH" };
    for (int section = 0; section < 3; ++section) {
        auto header = std::dynamic_pointer_cast<SettingsHeaderViewModel>(storage()->headerModel(section));
        ASSERT_NE(header, nullptr) << section;
        EXPECT_EQ(header->item.name, names.at(section));
        EXPECT_EQ(header->item.buttonTitle, std::nullopt);
        // A lower bound and not an exact height, since a name that wraps makes its header taller.
        EXPECT_GE(table()->rectForHeader(section).height(), SettingsController::kMinimumHeaderHeight);
    }
    // The second period group has no header of its own; both groups stand under the third
    // section's header.
    EXPECT_EQ(storage()->headerModel(3), nullptr);
    EXPECT_LT(table()->rectForHeader(3).height(), SettingsController::kMinimumHeaderHeight);
    // A name too long for one line at the table's width takes the lines it needs.
    const QString longName = QStringLiteral("TIME FRAME FOR PERFORMANCE GRAPH ").repeated(4);
    // The name repeated four times is 132 characters, too many for one line at a width of 375, so
    // the height has to grow past the minimum.
    EXPECT_GT(SettingsController::headerHeight(longName, 375), SettingsController::kMinimumHeaderHeight);
}

TEST_F(Settings, LogoutAsksFirstThenLogsOutClearsTheBadgeTellsTheOpenerAndCloses)
{
    buildLoaded();
    // Any number other than 0 would do; it makes the clearing of the badge visible after the
    // logout.
    ui::Application::shared()->setApplicationIconBadgeNumber(4);
    // Called on the presenter directly, because none of the screen's sections offers a logout row
    // to tap.
    presenter.lock()->logoutSelected();
    EXPECT_EQ(awaitAlert(), L10n::settingsLogoutAlertTitle());
    ui::AlertController* alert = keyWindow->topAlert();
    ASSERT_EQ(alert->actions().size(), 2);
    EXPECT_EQ(alert->actions().at(0).title(), QStringLiteral("NO"));
    EXPECT_EQ(alert->actions().at(1).title(), QStringLiteral("YES"));

    answerAlert(0);
    // Answering "NO" sends nothing and leaves the screen open, so the question can be asked again
    // below.
    EXPECT_TRUE(requests("GET", "/api/Logout").isEmpty());
    EXPECT_EQ(navigation->topViewController(), vc);

    presenter.lock()->logoutSelected();
    ASSERT_TRUE(awaitAlert().has_value());
    answerAlert(1);
    ASSERT_TRUE(spinUntil([this] { return recorder->logouts == 1; }));
    EXPECT_EQ(requests("GET", "/api/Logout").size(), 1);
    EXPECT_EQ(ui::Application::shared()->applicationIconBadgeNumber(), 0);
    // Logging out removes the stored number altogether; it is not just emptied.
    EXPECT_FALSE(keychain(StoredSettings::kPhoneKey).has_value());
    // Waited for separately, as the delegate may be told before the navigation has returned to the
    // page below.
    ASSERT_TRUE(spinUntil([this] { return navigation->topViewController() == more; }));
}

TEST_F(Settings, FailedLogoutHidesTheIndicatorAndShowsTheError)
{
    buildLoaded();
    fault("GET", "/api/Logout", 500, 1);
    presenter.lock()->logoutSelected();
    ASSERT_TRUE(awaitAlert().has_value());
    answerAlert(1);
    // answerAlert() has already waited for the question to close, so the alert found here is the
    // one reporting the failure.
    EXPECT_EQ(awaitAlert(), QStringLiteral("Connection error"));
    EXPECT_FALSE(loadingShown());
    // After a failure the opener is not told and the screen stays, so the user is still signed in
    // as far as the application can see.
    EXPECT_EQ(recorder->logouts, 0);
    EXPECT_EQ(navigation->topViewController(), vc);
}

} // namespace

namespace {

TEST_F(Settings, LogoutRowsButtonAsksToLogOut)
{
    buildLoaded();
    // No section shows the row; one put into the table still leads into the logout path.
    auto row = std::make_shared<LogoutCellViewModel>(QStringLiteral("Log out"));
    // The data source is the row's delegate, so a tap on the button goes through it to the same
    // logout question that logoutSelected() raises.
    row->delegate = presenter.lock()->dataSource();
    // The screen's own sections are 0 to 3, so index 4 adds a new one and leaves the existing rows
    // alone.
    storage()->setItems({ row }, 4);
    LogoutCell* cell = cellAt<LogoutCell>(4);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(table()->rectForRow({ 4, 0 }).height(), 140);
    EXPECT_EQ(cell->logoutButton()->title(ui::Button::State::normal), QStringLiteral("Log out"));
    QTest::mouseClick(cell->logoutButton(), Qt::LeftButton);
    EXPECT_EQ(awaitAlert(), L10n::settingsLogoutAlertTitle());
    // Answered with "NO", so the test ends without a logout request.
    answerAlert(0);
    EXPECT_TRUE(requests("GET", "/api/Logout").isEmpty());
}

TEST_F(Settings, LogoutAlertWithoutKeyWindowShowsNothing)
{
    // The window goes before the screen is built, so the application has no key window for an
    // alert to appear in. build() cannot be used here, since it needs that window.
    keyWindow.reset();
    KeyWindow::settle();
    // No navigation controller takes this screen, so the test owns it and deletes it at the end of
    // the body.
    std::unique_ptr<ui::ViewController> screen(assemblyFactory.makeSettingsAssembly()->buildModule(
        [this](const std::shared_ptr<SettingsModuleInterface>& module) {
            presenter = std::dynamic_pointer_cast<SettingsPresenter>(module);
        }));
    ASSERT_NE(presenter.lock(), nullptr);
    presenter.lock()->logoutSelected();
    KeyWindow::settle();
    EXPECT_EQ(ui::Application::shared()->keyWindow(), nullptr);
    // Without a window the question cannot be answered, and the logout must not go ahead
    // unconfirmed.
    EXPECT_TRUE(requests("GET", "/api/Logout").isEmpty());
}

} // namespace
