/*
 * Opens a new in-memory database for each test and ties the store's clock to a plain member, so a
 * test ages sessions and codes by adding seconds to it.
 */
#pragma once
#include "house/store/Store.h"

#include <gtest/gtest.h>

// A fresh in-memory store with a clock the test moves.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.setClock([this] { return now; });
        QString error;
        ASSERT_TRUE(store.open(QStringLiteral(":memory:"), &error)) << error.toStdString();
    }

    house::UserRow makeUser(const QString& name, const QString& mobile = {})
    {
        house::NewUser u;
        u.uniqueName = name;
        u.mobileNumber = mobile;
        QString error;
        auto row = store.users().create(u, 1000, &error);
        EXPECT_TRUE(row) << error.toStdString();
        // A failed create is reported above, and the empty row lets the test run on without
        // reading an empty optional.
        return row.value_or(house::UserRow{});
    }

    // Declared before store so that it outlives it, since the store's clock reads it.
    qint64 now = 1'800'000'000;
    house::Store store;
};
