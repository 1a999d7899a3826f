/*
 * Checks the common helpers that need no window. These are the fixed title and version, joining
 * and splitting paths on the platform's separator, and turning a folder name's bytes into display
 * text and back. They also cover choosing the interface language from the system's list and
 * reading back settings written on a thread of their own. The data-driven cases use QTest's _data
 * columns, and the path cases have one set for '/' and one for drive and share roots.
 */
#include "common/AppInfo.h"
#include "common/InterfaceLanguage.h"
#include "common/NameBytes.h"
#include "platform/PathJoin.h"
#include "platform/core/QtSettings.h"
#include "support/TestMain.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCommon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleAndVersion()
    {
        // Compared exactly, so the title and version strings have to change together with these
        // expectations.
        QCOMPARE(AppInfo::mainWindowTitle(), u"Morvel文件夹名称批量修改 V1.0"_s);
        QCOMPARE(AppInfo::versionString(), u"1.0.0"_s);
    }

    void joinNeverDoublesTheSeparator()
    {
        // The expected paths are written with '/' and turned into the native separator, so one set
        // of cases serves both platforms.
        const auto native = [](QString path) {
            return path.replace(u'/', PathSeparator);
        };
        QCOMPARE(JoinPath(native(u"/a"_s), u"b"_s), native(u"/a/b"_s));
        // A root already ends in a separator, so none is added: "/" and "b" give "/b".
        QCOMPARE(JoinPath(native(u"/"_s), u"b"_s), native(u"/b"_s));
        // An empty name still gets the separator, giving a path that ends in one.
        QCOMPARE(JoinPath(native(u"/a"_s), QString()), native(u"/a/"_s));
    }

    // A folder right below a root keeps the root, separator and all, as its parent.
    void splitKeepsTheRoot_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        // Roots look different on each platform, so only the rows for this platform's separator
        // are added.
        if (PathSeparator == u'/') {
            QTest::newRow("below the root") << u"/a"_s << u"/"_s << u"a"_s;
            QTest::newRow("deeper") << u"/a/b"_s << u"/a"_s << u"b"_s;
            QTest::newRow("trailing separators") << u"/a//b//"_s << u"/a"_s << u"b"_s;
            // The root itself has no parent and no name; both come back as null strings.
            QTest::newRow("the root") << u"/"_s << QString() << QString();
            return;
        }
        QTest::newRow("below a drive") << u"C:\\a"_s << u"C:\\"_s << u"a"_s;
        QTest::newRow("deeper") << u"C:\\a\\b"_s << u"C:\\a"_s << u"b"_s;
        QTest::newRow("below a share")
            << u"\\\\server\\share\\a"_s << u"\\\\server\\share\\"_s << u"a"_s;
        QTest::newRow("trailing separators") << u"C:\\a\\b\\"_s << u"C:\\a"_s << u"b"_s;
        QTest::newRow("a drive") << u"C:\\"_s << QString() << QString();
        // The long-form prefix stays part of the root, so the parent keeps it with its trailing
        // separator.
        QTest::newRow("long form") << u"\\\\?\\C:\\a"_s << u"\\\\?\\C:\\"_s << u"a"_s;
    }
    void splitKeepsTheRoot()
    {
        QFETCH(QString, path);
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QCOMPARE(SplitPath(path), std::make_pair(parent, name));
        // Paths with a trailing separator do not rejoin to themselves: "/a//b//" splits into "/a"
        // and "b", which rejoin as "/a/b".
        if (!path.endsWith(PathSeparator))
            QCOMPARE(JoinPath(parent, name), path);
    }

    // A name's bytes that are not UTF-8 come back whole, and only they show as escapes: the
    // text around them, a four-byte emoji too, stays text, and an overlong form never passes
    // for the character it spells. What cannot be seen is said in words: "sp " and "sp" look
    // alike in the list.
    void namesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("unseen");
        QTest::newRow("emoji beside a stray byte")
            << QByteArray("\xf0\x9f\x93\x81\xff") << u"📁\\xFF"_s << QString();
        QTest::newRow("overlong slash")
            << QByteArray("a\xe0\x80\xaf") << u"a\\xE0\\x80\\xAF"_s << QString();
        QTest::newRow("GBK") << QByteArray("\xd6\xd0") << u"\\xD6\\xD0"_s << QString();
        QTest::newRow("a space at the end")
            << QByteArray("sp ") << u"sp "_s << u"名称末尾有 1 个空格"_s;
        QTest::newRow("full-width spaces at the start, a space at the end")
            << QByteArray("\xe3\x80\x80\xe3\x80\x80"
                          "a ")
            << u"\u3000\u3000a "_s << u"名称开头有 2 个全角空格；名称末尾有 1 个空格"_s;
        QTest::newRow("zero-width space and a right-to-left override")
            << QByteArray("a\xe2\x80\x8b\xe2\x80\xae"
                          "b\xe2\x80\x8b")
            << u"a\u200b\u202eb\u200b"_s << u"名称中有 3 个看不见的字符（U+200B、U+202E）"_s;
    }
    void namesKeepTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, visible);
        QFETCH(QString, unseen);
        // Each case goes bytes to name to bytes: the display text and the note come from the same
        // name that must give back the exact bytes.
        const QString name = NameFromBytes(bytes);
        QCOMPARE(VisibleName(name), visible);
        QCOMPARE(UnseenCharactersNote(name), unseen);
        QCOMPARE(BytesFromName(name), bytes);
    }

    // The first of the system's languages the program has texts for decides.
    void systemLanguagePicksTheTexts_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<InterfaceLanguage>("language");
        // Adds one named row of system languages and the language expected from them.
        const auto row = [](const char* name, QStringList ui, InterfaceLanguage language) {
            QTest::newRow(name) << ui << language;
        };
        row("Taiwan", {u"zh-TW"_s, u"zh-Hant-TW"_s}, InterfaceLanguage::TraditionalChinese);
        row("Hong Kong", {u"zh-HK"_s}, InterfaceLanguage::TraditionalChinese);
        row("Macau, script first", {u"zh-Hant-MO"_s}, InterfaceLanguage::TraditionalChinese);
        row("Singapore", {u"zh-SG"_s, u"zh-Hans-SG"_s}, InterfaceLanguage::SimplifiedChinese);
        row("Hans in Hong Kong", {u"zh-Hans-HK"_s}, InterfaceLanguage::SimplifiedChinese);
        // The first entry wins even when a later one, zh-TW here, has texts of its own.
        row("English first", {u"en-GB"_s, u"zh-TW"_s}, InterfaceLanguage::English);
        // A language without texts is passed over, and the underscore form of a tag is read like
        // the dash form.
        row("German, then Taiwan", {u"de-DE"_s, u"zh_TW"_s}, InterfaceLanguage::TraditionalChinese);
        // A list with no usable language falls back to Simplified Chinese.
        row("C locale", {u"C"_s}, InterfaceLanguage::SimplifiedChinese);
    }
    void systemLanguagePicksTheTexts()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(InterfaceLanguage, language);
        QCOMPARE(LanguageForSystem(uiLanguages), language);
    }

    // Settings are written on a thread of their own: the last value set is read back at once,
    // and is the one the next start finds.
    void settingsKeepTheLastValueSet()
    {
        using Key = Settings::Key;
        {
            QtSettings settings;
            // Three values are set quickly one after another, so the writes may still be pending
            // when the value is read.
            for (const QString& language : {u"en"_s, u"zh_TW"_s, u"system"_s})
                settings.setValue(Key::InterfaceLanguage, language);
            QCOMPARE(settings.value(Key::InterfaceLanguage).toString(), u"system"_s);
        }
        // A fresh QtSettings, made after the first has been destroyed, still finds the last value.
        QCOMPARE(QtSettings().value(Key::InterfaceLanguage).toString(), u"system"_s);
    }
};

FBR_TEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
