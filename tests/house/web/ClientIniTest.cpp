/*
 * Writes a client settings file into a temporary folder and reads it back with QSettings to see
 * which keys the house owns. The first test covers a missing file, the second one that the player
 * has edited in between.
 */
#include "house/web/ClientIni.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Only the port varies between calls, so a second write can be told from the first by its port.
house::ClientIniValues values(quint16 tcpPort)
{
    house::ClientIniValues v;
    v.tcpPort = tcpPort;
    v.zonePassword = QStringLiteral("zone-secret");
    return v;
}

TEST(ClientIni, FirstStartWritesTheHousesKeysAndAPositionOwnerOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("client.ini"));
    ASSERT_TRUE(house::ClientIni::write(path, values(9933)));
    QSettings ini(path, QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("server/port")).toInt(), 9933);
    EXPECT_EQ(ini.value(QStringLiteral("location/permission")).toString(), QStringLiteral("granted"));
    // The file is written with a password among its values, so group and others must not be able
    // to read it.
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST(ClientIni, ALaterStartRewritesOnlyTheHousesKeys)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("client.ini"));
    ASSERT_TRUE(house::ClientIni::write(path, values(9933)));
    {
        // The inner scope matters: QSettings saves its changes when destroyed at the latest, so
        // the edits are on disk before the next write.
        QSettings edit(path, QSettings::IniFormat);
        edit.setValue(QStringLiteral("location/permission"), QStringLiteral("denied"));
        edit.setValue(QStringLiteral("location/latitude"), QStringLiteral("28.61"));
        edit.setValue(QStringLiteral("location/nmea_file"), QStringLiteral("/home/me/walk.nmea"));
        // This edit touches a key of the house, so it must be overwritten, unlike its neighbours.
        edit.setValue(QStringLiteral("server/port"), 1);
        edit.setValue(QStringLiteral("mine/note"), QStringLiteral("kept"));
    }
    ASSERT_TRUE(house::ClientIni::write(path, values(40123)));
    QSettings ini(path, QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("server/port")).toInt(), 40123) << "the house's port follows the house";
    EXPECT_EQ(ini.value(QStringLiteral("location/permission")).toString(), QStringLiteral("denied"));
    EXPECT_EQ(ini.value(QStringLiteral("location/latitude")).toString(), QStringLiteral("28.61"));
    EXPECT_EQ(ini.value(QStringLiteral("location/nmea_file")).toString(), QStringLiteral("/home/me/walk.nmea"));
    EXPECT_EQ(ini.value(QStringLiteral("mine/note")).toString(), QStringLiteral("kept"));
}

} // namespace
