/*
 * Tests the main window Form1 with its list view, menus and row model. They run on a TestPlatform
 * whose shell and message boxes keep lists of what was opened and shown, for the tests to read
 * back. Helpers at the top find widgets and actions by object name, add rows /p/r0 onward below
 * /p, read the row names, select rows and collect captions too large for their place. Each test
 * builds its own window, and cleanup checks that none is left open. Some tests drive
 * DirectoryListModel and RowKeyIndex directly, and random rounds compare removal against a plain
 * front-to-back walk.
 */
#include "about/HelpLinks.h"
#include "about/frmAbout.h"
#include "collect/FormAdd.h"
#include "common/InterfaceLanguage.h"
#include "mainwindow/ApplicationSetup.h"
#include "mainwindow/DirectoryListView.h"
#include "mainwindow/Form1.h"
#include "rename/FormHistory.h"
#include "rename/RecordStore.h"
#include "rows/DirectoryListModel.h"
#include "rows/FilteredRows.h"
#include "rows/RowKeyIndex.h"
#include "rules/FormRename.h"
#include "rules/FormRules.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QLabel* label(Form1& window, const QString& name)
{
    return window.findChild<QLabel*>(name);
}

// Adds rows r0 .. r(n-1) below /p.
void addRows(Form1& window, int n)
{
    // Each key is "/p/r<i>" with parent "/p", so the row names are r0, r1 and so on, and keys
    // never repeat within one call.
    for (int i = 0; i < n; ++i)
        window.rows().append(u"/p/r%1"_s.arg(i), u"/p"_s);
}

// Reads the names in model order, not through the view, so a filter on the view does not change
// the result.
QStringList names(Form1& window)
{
    QStringList result;
    for (int i = 0; i < window.rows().count(); ++i)
        result.append(window.rows().row(i).name());
    return result;
}

void selectRows(Form1& window, const QList<int>& rows)
{
    // Adds whole rows to the current selection; rows already selected stay selected.
    auto* selection = window.listView().selectionModel();
    for (int r : rows)
        selection->select(window.rows().index(r, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Gives the height the label's text needs when wrapped at the label's current content width, with
// its own alignment.
int WrappedHeight(const QLabel& label)
{
    return label.fontMetrics()
        .boundingRect(QRect(0, 0, label.contentsRect().width(), 0),
                      int(label.alignment()) | Qt::TextWordWrap, label.text())
        .height();
}

// The captions, of buttons and labels, larger than the place they were given.
QStringList CutCaptions(const QWidget& window)
{
    QStringList cut;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Hidden widgets are skipped, since their sizes say nothing about what the user sees.
        if (!widget->isVisible())
            continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        const bool wraps = label && label->wordWrap();
        // Labels count only when they have text, and buttons always count.
        const bool captioned =
            (label && !label->text().isEmpty()) || qobject_cast<const QAbstractButton*>(widget);
        // A caption on one line must fit its width, a wrapping one its height (give or take the
        // rounding of the lines' heights: the design's own last lines reach two pixels beyond).
        if (captioned && (wraps ? WrappedHeight(*label) > label->contentsRect().height() + 2
                                : widget->sizeHint().width() > widget->width()))
            cut.append(widget->objectName() + u' ' + widget->property("text").toString());
    }
    return cut;
}

QAction* action(Form1& window, const QString& name)
{
    return window.findChild<QAction*>(name);
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function, so a window left open fails the test that left it.
    void cleanup() { VerifyNoWindowLeftOpen(); }

    void startsEmptyWithItsTitleAndLayout()
    {
        TestPlatform test;
        Form1 window(test.platform);
        QVERIFY(ShowActive(window));
        QCOMPARE(window.windowTitle(), u"Morvel文件夹名称批量修改 V1.0"_s);
        QCOMPARE(label(window, u"Label1"_s)->text(), u"待修改目录列表："_s);
        QCOMPARE(label(window, u"Label2"_s)->text(), u"0"_s);
        QCOMPARE(label(window, u"StatusBar1Panel1"_s)->text(), u"Morvel软件"_s);
        QCOMPARE(label(window, u"StatusBar1Panel2"_s)->text(), QString());
        // The width is fixed, and the window opens centred in the screen's available area, within
        // two pixels.
        QCOMPARE(window.size().width(), 624);
        const QRect screen = window.screen()->availableGeometry();
        QVERIFY((window.geometry().center() - screen.center()).manhattanLength() <= 2);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);

        DirectoryListView& list = window.listView();
        QCOMPARE(list.model()->headerData(0, Qt::Horizontal).toString(), u"目录名称(修改前)"_s);
        QCOMPARE(list.model()->headerData(1, Qt::Horizontal).toString(), u"目录名称(修改后)"_s);
        QCOMPARE(list.model()->headerData(2, Qt::Horizontal).toString(), u"可否修改"_s);
        // Each of the three columns starts 200 pixels wide.
        for (int c = 0; c < 3; ++c)
            QCOMPARE(list.header()->sectionSize(c), 200);
        QCOMPARE(list.selectionMode(), QAbstractItemView::ExtendedSelection);
        // Clicking a header does nothing; sorting is left to the menu.
        QVERIFY(!list.header()->sectionsClickable());
        // The list has the keyboard focus when the window first shows.
        QCOMPARE(QApplication::focusWidget(), &list);
        QVERIFY(!list.accessibleName().isEmpty());

        // Underscores sit below the baseline: the path's panel holds the font's whole height,
        // at the design's size and at a large one.
        const QFont designed = QApplication::font();
        // A window is built at the design's point size and again at 16 points, each after changing
        // the application font.
        for (const int points : {designed.pointSize(), 16}) {
            QFont font = designed;
            font.setPointSize(points);
            QApplication::setFont(font);
            Form1 other(test.platform);
            other.show();
            QLabel* path = label(other, u"StatusBar1Panel2"_s);
            QTRY_VERIFY(path->isVisible());
            QVERIFY2(path->contentsRect().height() >= path->fontMetrics().height(),
                     qPrintable(QString::number(points)));
        }
        // The application font is put back, so later tests measure with the design's font.
        QApplication::setFont(designed);
    }

    void rowModelKeepsTheModelContract()
    {
        DirectoryListModel rows;
        // The tester checks every signal and answer of the model against Qt's rules while the
        // steps below run.
        QAbstractItemModelTester tester(&rows,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.appendAll(
            {DirectoryRow{{}, u"/p/a"_s, u"/p"_s, {}, {}, {}},
             DirectoryRow{{}, u"/p/b"_s, u"/p"_s, {}, {}, {}},
             DirectoryRow{{}, u"/p/a"_s, u"/p"_s, {}, {}, {}}}); // a duplicate in the batch
        // The repeated "/p/a" in the same batch is dropped, leaving two rows.
        QCOMPARE(rows.count(), 2);
        rows.append(u"/p/c"_s, u"/p"_s);
        Propose(rows, 0, u"x"_s);
        QCOMPARE(rows.data(rows.index(0, 1)).toString(), u"x"_s);
        // With rows a, b, c, marking the first and last leaves a gap, so the scattered path with a
        // reset is taken.
        rows.removeMarked({true, false, true});
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.row(0).key, u"/p/b"_s);
        QVERIFY(!rows.containsKey(u"/p/a"_s));
        // A single marked row is a contiguous range, so the remove-range path is taken.
        rows.removeMarked({true});
        rows.removeAll();
        QCOMPARE(rows.count(), 0);
    }

    void textsInEachLanguage_data()
    {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::addColumn<QString>("qtsYes");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("简体中文") << InterfaceLanguage::SimplifiedChinese << u"是(&Y)"_s
                                  << u"模拟修改"_s << u"有同名文件"_s;
        QTest::newRow("繁體中文") << InterfaceLanguage::TraditionalChinese << u"是(&Y)"_s
                                  << u"模擬修改"_s << u"有同名檔案"_s;
        QTest::newRow("English") << InterfaceLanguage::English << u"&Yes"_s << u"Preview"_s
                                 << u"File exists"_s;
    }

    // The program's texts and Qt's own in the chosen language, and no caption of the fixed
    // windows cut off by a longer wording.
    void textsInEachLanguage()
    {
        QFETCH(InterfaceLanguage, language);
        QFETCH(QString, qtsYes);
        QFETCH(QString, preview);
        QFETCH(QString, verdict);
        SetUpApplication(*qApp);
        // The language is switched at run time; the scope guard switches back even when a check
        // fails, so later tests see Chinese.
        UseLanguage(*qApp, language);
        const auto backToChinese =
            qScopeGuard([] { UseLanguage(*qApp, InterfaceLanguage::SimplifiedChinese); });
        // Qt's own dialog texts must follow the chosen language as well.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), qtsYes);
        QVERIFY(QApplication::font().pointSize() == 9);

        TestPlatform test;
        Form1 window(test.platform);
        addRows(window, 1);
        // TakenByFile is chosen so the verdict column shows a text that differs in each language.
        Propose(window.rows(), 0, u"新"_s, {Verdict::Outcome::TakenByFile, {}});
        QCOMPARE(action(window, u"menu模拟修改"_s)->text(), preview);
        QCOMPARE(window.rows().data(window.rows().index(0, 2)).toString(), verdict);
        // The language chosen from the menu is the next start's, whatever the system's.
        action(window, u"menu语言_"_s + LanguageCode(language))->trigger();
        // With a German system list, the language saved from the menu still decides.
        QCOMPARE(ChosenLanguage(test.settings, {u"de-DE"_s}), language);
        QVERIFY(ShowActive(window));
        // Without a font database (Windows' offscreen platform) every character is a box.
        const QFontMetrics metrics(QApplication::font());
        // When "i" and "W" have the same width, no real font is available and caption widths mean
        // nothing.
        if (metrics.horizontalAdvance(u"i"_s) == metrics.horizontalAdvance(u"W"_s))
            QSKIP("no real font to measure the captions with");
        FormAdd add(&window, window.rows(), test.fileSystem, test.messageBoxes, test.passes);
        FormRename rename(&window, window.rows(), test.fileSystem, test.passes);
        FormRules rules(&window, window.rows(), test.fileSystem, test.passes, test.settings);
        RecordStore records(test.recordFiles);
        FormHistory history(&window, window.rows(), test.platform, records);
        frmAbout about(test.platform, &window);
        QStringList cut;
        // Every fixed window is shown and measured, and the overflowing captions of all of them
        // are reported together.
        for (QWidget* shown :
             std::initializer_list<QWidget*>{&window, &add, &rename, &rules, &history, &about}) {
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            cut += CutCaptions(*shown);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", "_s)));
    }

    // What a screen reader hears: the cells, the row count and the path, by their own text.
    void accessibleToScreenReaders()
    {
        TestPlatform test;
        Form1 window(test.platform);
        addRows(window, 2);
        Propose(window.rows(), 1, u"新"_s);
        QVERIFY(ShowActive(window));

        // The list has to be a table to accessibility tools, so its cells can be reached by row
        // and column.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&window.listView());
        QVERIFY(list && list->tableInterface());
        QCOMPARE(list->text(QAccessible::Name), u"待修改目录列表"_s);
        // Row 1 has a proposal, so its verdict cell reads its verdict text as the cell's name.
        QAccessibleInterface* verdict = list->tableInterface()->cellAt(1, 2);
        QVERIFY(verdict);
        QCOMPARE(verdict->text(QAccessible::Name), u"可以修改"_s);
        QAccessibleInterface* count =
            QAccessible::queryAccessibleInterface(label(window, u"Label2"_s));
        // The row-count label reads its number as its name.
        QCOMPARE(count->text(QAccessible::Name), u"2"_s);
    }

    void menuTreeAsDesigned()
    {
        TestPlatform test;
        Form1 window(test.platform);
        // Each action becomes "objectName=text", with "-" for separators, plus an extra line for
        // any shortcut. A shortcut on any action therefore fails the comparison.
        const auto captions = [](const QList<QAction*>& actions) {
            QStringList result;
            for (QAction* a : actions) {
                result.append(a->objectName() + u'=' + (a->isSeparator() ? u"-"_s : a->text()));
                if (!a->shortcut().isEmpty())
                    result.append(u"shortcut on "_s + a->objectName());
            }
            return result;
        };
        QCOMPARE(
            captions(window.menuBar()->actions()),
            (QStringList{u"menu列表=列表(&L)"_s, u"menu修改=修改(&R)"_s, u"menu帮助=帮助(&H)"_s}));
        QCOMPARE(
            captions(window.listMenu().actions()),
            (QStringList{u"menu添加目录=添加目录"_s, u"tiou987=-"_s, u"menu全选=全选"_s,
                         u"menu移除选中项=移除选中项"_s, u"menu清空=清空"_s, u"menu排序=排序(&O)"_s,
                         u"menu筛选=筛选(&F)"_s, u"menu导出列表=导出列表(&X)…"_s, u"uyhoiu8797=-"_s,
                         u"menu打开修改前目录=打开修改前目录"_s, u"uiyiu9889=-"_s,
                         u"menu退出=退出"_s}));
        QCOMPARE(captions(window.findChild<QMenu*>(u"menu修改"_s)->actions()),
                 (QStringList{u"menu模拟修改=模拟修改"_s, u"menu更多规则=更多规则(&M)…"_s,
                              u"menu编辑新名称=编辑新名称(&E)…"_s, u"menu确认修改=确认修改"_s,
                              u"menu撤销修改=撤销修改(&U)"_s, u"menu修改记录=修改记录(&H)…"_s}));
        QCOMPARE(captions(window.findChild<QMenu*>(u"menu排序"_s)->actions()),
                 (QStringList{u"menu按名称=按名称"_s, u"menu按修改时间=按修改时间"_s,
                              u"menu按加入顺序=按加入顺序"_s, u"menu排序方向分隔=-"_s,
                              u"menu升序=升序"_s, u"menu降序=降序"_s}));
        QCOMPARE(
            captions(window.findChild<QMenu*>(u"menu帮助"_s)->actions()),
            (QStringList{u"menu关于=关于"_s, u"menu最新版本=最新版本"_s, u"menu作者网站=作者网站"_s,
                         u"menu定制软件=定制软件"_s, u"menu右键菜单分隔=-"_s,
                         u"menu右键菜单=加入%1右键菜单"_s.arg(FolderMenu::fileManager()),
                         u"menu界面语言=界面语言(&L)"_s}));
        QCOMPARE(captions(window.findChild<QMenu*>(u"menu作者网站"_s)->actions()),
                 (QStringList{u"menuMorvel网=Morvel网"_s, u"menuMorvel软件=Morvel软件"_s}));
    }

    void helpLinksOpenTheirAddressesAndNothingElse()
    {
        TestPlatform test;
        Form1 window(test.platform);
        addRows(window, 2);
        // Triggering the submenu's own action opens nothing.
        window.findChild<QMenu*>(u"menu作者网站"_s)->menuAction()->trigger();
        QVERIFY(test.shell.openedAddresses.isEmpty());
        for (const QString& name :
             {u"menu最新版本"_s, u"menuMorvel网"_s, u"menuMorvel软件"_s, u"menu定制软件"_s}) {
            action(window, name)->trigger();
        }
        // Triggering a link a second time opens its address again.
        action(window, u"menu最新版本"_s)->trigger();
        QCOMPARE(test.shell.openedAddresses,
                 (QStringList{u"http://www.morvelsoft.com/Quillor/"_s, u"http://www.morvel.net"_s,
                              u"http://www.morvelsoft.com"_s,
                              u"http://www.morvelsoft.com/softmake.htm"_s,
                              u"http://www.morvelsoft.com/Quillor/"_s}));
        // Opening links leaves the rows as they were.
        QCOMPARE(window.rows().count(), 2);
    }

    // The user's own entry comes and goes at the user's word; the installer's is left alone.
    void folderMenuItemAddsAndRemovesTheUsersEntry()
    {
        TestPlatform test;
        Form1 window(test.platform);
        QAction* item = action(window, u"menu右键菜单"_s);
        // The first trigger adds the user's entry, and the item's caption turns into the remove
        // wording.
        item->trigger();
        QCOMPARE(test.shell.folderMenu, FolderMenu::State::Present);
        QVERIFY(test.messageBoxes.shown.last().text.startsWith(u"已加入"_s));
        QCOMPARE(item->text(), u"从%1右键菜单移除"_s.arg(FolderMenu::fileManager()));
        // From here the shell's menu change fails, so the removal shows an error and the entry
        // stays.
        test.shell.folderMenuSucceeds = false;
        item->trigger();
        QCOMPARE(test.messageBoxes.shown.last().text,
                 u"无法从%1右键菜单移除。"_s.arg(FolderMenu::fileManager()));
        QCOMPARE(test.shell.folderMenu, FolderMenu::State::Present);

        test.shell.folderMenu = FolderMenu::State::ForEveryone;
        Form1 installed(test.platform);
        QAction* installedItem = action(installed, u"menu右键菜单"_s);
        // The item is checked when its menu is about to show; with an entry installed for
        // everyone, it is hidden.
        Q_EMIT qobject_cast<QMenu*>(installedItem->associatedObjects().constFirst())->aboutToShow();
        QVERIFY(!installedItem->isVisible());
    }

    void rightButtonPopsUpTheListMenuAlsoOverEmptySpace()
    {
        TestPlatform test;
        Form1 window(test.platform);
        addRows(window, 1);
        QVERIFY(ShowActive(window));
        QWidget* viewport = window.listView().viewport();
        // Right-clicking below the last row opens the menu, and so does right-clicking on the row.
        for (const QPoint& at : {QPoint(50, 300), QPoint(50, 5)}) {
            QTest::mousePress(viewport, Qt::RightButton, {}, at);
            QTRY_VERIFY(window.listMenu().isVisible());
            window.listMenu().hide();
            // The button is released only after the menu is hidden, so each press opens the menu
            // on its own.
            QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
        }
        // A left click in the empty space leaves the menu closed.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(50, 300));
        QVERIFY(!window.listMenu().isVisible());
    }

    void pointingAtARowShowsItsPath()
    {
        TestPlatform test;
        Form1 window(test.platform);
        addRows(window, 2);
        QVERIFY(ShowActive(window));
        DirectoryListView& list = window.listView();
        QLabel* panel = label(window, u"StatusBar1Panel2"_s);
        QTest::mouseMove(list.viewport(), list.visualRect(window.rows().index(1, 0)).center());
        // The panel follows the hover, which arrives through events, so it is polled until it
        // changes.
        QTRY_COMPARE(panel->text(), u"/p/r1"_s);
        QTest::mouseMove(list.viewport(), QPoint(50, 300)); // empty space keeps the text
        QCOMPARE(panel->text(), u"/p/r1"_s);
        QTest::mouseMove(list.viewport(), list.visualRect(window.rows().index(0, 0)).center());
        QTRY_COMPARE(panel->text(), u"/p/r0"_s);
    }

    void inPlaceEditingIsRefused()
    {
        TestPlatform test;
        Form1 window(test.platform);
        addRows(window, 1);
        QVERIFY(ShowActive(window));
        DirectoryListView& list = window.listView();
        const QModelIndex first = window.rows().index(0, 0);
        list.setCurrentIndex(first);
        // Editing is tried by F2, by a direct edit call and by a double-click; none of them may
        // open an editor.
        QTest::keyClick(&list, Qt::Key_F2);
        static_cast<QAbstractItemView&>(list).edit(first);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(first).center());
        QVERIFY(!list.indexWidget(first));
        QVERIFY(!list.findChild<QLineEdit*>());
        QVERIFY(!(window.rows().flags(first) & Qt::ItemIsEditable));
        // The row's name is unchanged after all three attempts.
        QCOMPARE(window.rows().row(0).name(), u"r0"_s);
    }

    void removeSelectedKeepsTheOthersInOrder()
    {
        TestPlatform test;
        Form1 window(test.platform);
        addRows(window, 6);
        selectRows(window, {1, 2, 4});
        action(window, u"menu移除选中项"_s)->trigger();
        // Removing rows 1, 2 and 4 of six keeps the others in their order, and the count label
        // follows.
        QCOMPARE(names(window), (QStringList{u"r0"_s, u"r3"_s, u"r5"_s}));
        QCOMPARE(label(window, u"Label2"_s)->text(), u"3"_s);
        // Removed keys can come back.
        QVERIFY(window.rows().append(u"/p/r1"_s, u"/p"_s));

        action(window, u"menu移除选中项"_s)->trigger(); // nothing selected
        // With nothing selected nothing is removed: the four rows include the re-added r1.
        QCOMPARE(window.rows().count(), 4);
        QCOMPARE(label(window, u"Label2"_s)->text(), u"4"_s);

        action(window, u"menu全选"_s)->trigger();
        // Select all leaves the count label as it was: the label counts rows, not selected rows.
        QCOMPARE(label(window, u"Label2"_s)->text(), u"4"_s);
        action(window, u"menu移除选中项"_s)->trigger();
        QCOMPARE(window.rows().count(), 0);
        QCOMPARE(label(window, u"Label2"_s)->text(), u"0"_s);
        action(window, u"menu全选"_s)->trigger(); // on an empty list
        // Select all on an empty list selects nothing.
        QVERIFY(window.listView().selectionModel()->selection().isEmpty());
    }

    // The one-pass removal against the plain front-to-back walk, on random selections.
    void removeSelectedMatchesTheStraightforwardWalk()
    {
        // A fixed seed makes every run draw the same rounds.
        QRandomGenerator random(7);
        for (int round = 0; round < 200; ++round) {
            TestPlatform test;
            Form1 window(test.platform);
            // n ranges from 0 to 39, so the empty list is one of the cases.
            const int n = random.bounded(40);
            addRows(window, n);
            QList<int> chosen;
            const bool block = random.bounded(3) == 0; // adjacent rows, removed as one range
            const int first = n > 0 ? random.bounded(n) : 0;
            for (int r = 0; r < n; ++r) {
                // A block starting near the end runs past the last row, so it removes fewer than
                // five rows.
                if (block ? r >= first && r < first + 5 : random.bounded(3) == 0)
                    chosen.append(r);
            }
            const QStringList before = names(window);
            selectRows(window, chosen);
            // Moves the current index without changing the selection, so the current row may be
            // one that is not removed.
            if (n > 0)
                window.listView().selectionModel()->setCurrentIndex(
                    window.rows().index(random.bounded(n), 0), QItemSelectionModel::NoUpdate);
            const int current = window.currentRow();
            const QString currentKey = current >= 0 ? window.rows().row(current).key : QString();

            QStringList expected = names(window);
            QList<bool> selected(n, false);
            for (int r : chosen)
                selected[r] = true;
            // Plain front-to-back walk: each selected row is removed and the same position is
            // looked at again.
            for (int position = 0; position < expected.size();) {
                if (selected[position]) {
                    expected.removeAt(position);
                    selected.removeAt(position);
                } else {
                    ++position;
                }
            }

            window.removeSelected();
            QCOMPARE(names(window), expected);
            QCOMPARE(label(window, u"Label2"_s)->text(), QString::number(expected.size()));
            for (const QString& name : before) // a removed folder can be added again
                QCOMPARE(window.rows().containsKey(u"/p/"_s + name), expected.contains(name));
            // A current row that stays keeps being current, at its new position.
            if (current >= 0 && !chosen.contains(current))
                QCOMPARE(window.rows().row(window.currentRow()).key, currentKey);
        }
    }

    // Every row left is found by its key after a removal, where the key table's clusters
    // wrap around its end (the homes are chosen among sixteen slots).
    void removalKeepsEveryRowLeftFindable()
    {
        QRandomGenerator random(11);
        // Keys are the decimal numbers, so a position maps straight back to its key.
        const auto keyOf = [](int i) {
            return QString::number(i);
        };
        for (int round = 0; round < 3000; ++round) {
            // At most eleven rows fit the smallest table of sixteen slots, and their homes are
            // drawn from all sixteen, so clusters may wrap past the end.
            const int n = 1 + random.bounded(11);
            std::vector<size_t> homes;
            std::vector<int> newPosition;
            RowKeyIndex index;
            for (int i = 0, next = 0; i < n; ++i) {
                homes.push_back(random.bounded(16));
                // The home is passed as the hash, so the test chooses where each probe starts.
                index.insert(i, keyOf(i), homes.back(), keyOf);
                // About one row in three is dropped, and the kept rows take consecutive new
                // positions.
                newPosition.push_back(random.bounded(3) == 0 ? -1 : next++);
            }
            index.renumber(newPosition);
            // Maps a new position back to the key of the old row that holds it.
            const auto keyAfter = [&](int p) {
                return keyOf(int(std::find(newPosition.begin(), newPosition.end(), p) -
                                 newPosition.begin()));
            };
            for (int i = 0; i < n; ++i)
                QCOMPARE(index.find(keyOf(i), homes[size_t(i)], keyAfter), newPosition[size_t(i)]);
        }
    }

    void selectAllKeepsAndAddsToTheSelection()
    {
        TestPlatform test;
        Form1 window(test.platform);
        addRows(window, 5);
        // Row 3 is selected beforehand; select all adds the rest without deselecting it.
        selectRows(window, {3});
        action(window, u"menu全选"_s)->trigger();
        QCOMPARE(window.listView().selectionModel()->selectedRows().size(), 5);
    }

    // Under a filter the list shows only its rows, 全选 then 移除选中项 removes only those, and
    // F3 goes to the first shown row that cannot be renamed.
    void filtersShowTheirRowsAndRemoveOnlyThose_data()
    {
        QTest::addColumn<RowFilter>("filter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("将修改") << RowFilter::WillChange << QString()
                                << QStringList{u"r0"_s, u"r2"_s};
        QTest::newRow("不会修改") << RowFilter::WontChange << QString()
                                  << QStringList{u"r1"_s, u"r3"_s, u"r4"_s};
        QTest::newRow("出错, not the unchanged")
            << RowFilter::Problems << QString() << QStringList{u"r1"_s, u"r4"_s};
        QTest::newRow("new name, any case")
            << RowFilter::Containing << u"NEW"_s << QStringList{u"r2"_s};
        QTest::newRow("a numeral's other case")
            << RowFilter::Containing << u"ⅱ"_s << QStringList{u"r2"_s};
    }
    void filtersShowTheirRowsAndRemoveOnlyThose()
    {
        QFETCH(RowFilter, filter);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        using Outcome = Verdict::Outcome;
        TestPlatform test;
        Form1 window(test.platform);
        addRows(window, 5);
        std::vector<ChangedRow> verdicts;
        for (const auto& [r, outcome] : {std::pair{0, Outcome::CanRename},
                                         {1, Outcome::FolderExists},
                                         {2, Outcome::CanRename},
                                         {3, Outcome::SameName},
                                         {4, Outcome::Failed}}) {
            verdicts.push_back(
                {r, ChangedRow::Proposal, Verdict{outcome, {}}, r == 2 ? u"new Ⅱ"_s : u"x"_s, {}});
        }
        // All five verdicts come in through one Hold, as a pass would hand them over.
        window.rows().hold()->takeOver(verdicts);

        window.filterRows(filter, text);
        QStringList seen;
        // Rows are read through the view's model, which shows only the rows the filter passes.
        for (int i = 0; i < window.listView().model()->rowCount(); ++i)
            seen.append(window.listView().model()->index(i, 0).data().toString());
        QCOMPARE(seen, shown);
        const bool problemShown = shown.contains(u"r1"_s) || shown.contains(u"r4"_s);
        // goToProblem reports whether a shown problem row was found.
        QCOMPARE(window.goToProblem(true), problemShown);
        if (problemShown)
            QCOMPARE(window.currentRow(), shown.contains(u"r1"_s) ? 1 : 4);
        action(window, u"menu全选"_s)->trigger();
        action(window, u"menu移除选中项"_s)->trigger();
        window.filterRows(RowFilter::All);
        // With no filter, the view shows the row model itself again.
        QCOMPARE(window.listView().model(), &window.rows());
        QCOMPARE(names(window).size() + shown.size(), 5);
        for (const QString& name : shown)
            QVERIFY(!names(window).contains(name));

        // A row whose verdict changes under the filter comes into it.
        window.filterRows(filter, text);
        // The rows that the filter showed are gone, so the filter now shows nothing.
        QCOMPARE(window.listView().model()->rowCount(), 0);
        // Each filter gets an outcome that brings a row into it.
        const Outcome entering = filter == RowFilter::WontChange ? Outcome::SameName
                                 : filter == RowFilter::Problems ? Outcome::Failed
                                                                 : Outcome::CanRename;
        Propose(window.rows(), 0, u"new Ⅱ0"_s, Verdict{entering, {}});
        // Polled, since the filter may take in the changed row only later.
        QTRY_COMPARE(window.listView().model()->rowCount(), 1);
    }

    void clearAndDuplicates()
    {
        TestPlatform test;
        Form1 window(test.platform);
        addRows(window, 3);
        // The same key is refused even under another parent.
        QVERIFY(!window.rows().append(u"/p/r1"_s, u"/q"_s));
        QCOMPARE(window.rows().count(), 3);
        action(window, u"menu清空"_s)->trigger();
        QCOMPARE(window.rows().count(), 0);
        QCOMPARE(label(window, u"Label2"_s)->text(), u"0"_s);
        // Clearing an empty list keeps the label at zero.
        action(window, u"menu清空"_s)->trigger();
        QCOMPARE(label(window, u"Label2"_s)->text(), u"0"_s);
        // After clearing, a key can be added again.
        QVERIFY(window.rows().append(u"/p/r1"_s, u"/p"_s));
    }

    void openTheCurrentRowsDirectory()
    {
        TestPlatform test;
        Form1 window(test.platform);
        addRows(window, 3);
        // With no current row, nothing is opened.
        action(window, u"menu打开修改前目录"_s)->trigger();
        QVERIFY(test.shell.openedPaths.isEmpty());
        window.listView().setCurrentIndex(window.rows().index(2, 0));
        action(window, u"menu打开修改前目录"_s)->trigger();
        QCOMPARE(test.shell.openedPaths, QStringList{u"/p/r2"_s});
        // The current row stays on its row when rows before it go.
        selectRows(window, {0});
        // Setting the current index also selected row 2; it is deselected so that only row 0 goes.
        window.listView().selectionModel()->select(
            window.rows().index(2, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        action(window, u"menu移除选中项"_s)->trigger();
        action(window, u"menu打开修改前目录"_s)->trigger();
        // The current row still opens r2 after the row before it has gone.
        QCOMPARE(test.shell.openedPaths, (QStringList{u"/p/r2"_s, u"/p/r2"_s}));
    }

    void exitAndCloseEndTheProgramWithoutAQuestion()
    {
        for (const bool byMenu : {true, false}) {
            TestPlatform test;
            Form1 window(test.platform);
            addRows(window, 2);
            QVERIFY(ShowActive(window));
            // The close is queued so that it runs inside the event loop started below.
            QTimer::singleShot(0, &window, [&] {
                if (byMenu)
                    action(window, u"menu退出"_s)->trigger();
                else
                    window.close();
            });
            QTimer watchdog;
            watchdog.setSingleShot(true);
            // If the program has not ended within five seconds, the loop is ended with 99 and the
            // comparison fails instead of hanging.
            connect(&watchdog, &QTimer::timeout, qApp, [] { QApplication::exit(99); });
            watchdog.start(5000);
            QCOMPARE(QApplication::exec(), 0);
            QVERIFY(!window.isVisible());
            // Closing with rows in the list shows no message box.
            QVERIFY(test.messageBoxes.shown.isEmpty());
        }
    }
};

FBR_TEST_MAIN(TestForm1)
#include "tst_form1.moc"
