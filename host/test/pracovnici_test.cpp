// Stopping the bridge's workers: every accepted command ends before stopping answers, and a hung
// one holds the stop only up to its limit, without anything it uses going away under it.
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

#include "lib/pracovnici.h"

using namespace qln;
using namespace std::chrono_literals;

TEST(Pracovnici, ZastavenieCakaNaBeziaceAjZaradenePrikazy) {
    std::atomic<int> skoncene{0}, navyse{0};
    std::promise<void> brana;
    std::shared_future<void> otvorena = brana.get_future().share();
    {
        // Two threads for five jobs: three of them are still queued when stopping begins.
        Pracovnici p(2);
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(p.prijmi([&, otvorena] {
                otvorena.wait();
                ++skoncene;
            }));
        }
        // Opens the gate only once stopping has begun, so every job is still running or queued then.
        std::thread otvor([&] {
            while (p.prijmi([&] { ++navyse; })) std::this_thread::yield();
            brana.set_value();
        });
        EXPECT_TRUE(p.zastav(60s));
        EXPECT_EQ(skoncene.load(), 5);
        EXPECT_EQ(p.bezi(), 0);
        otvor.join();
        bool spustena = false;
        EXPECT_FALSE(p.prijmi([&] { spustena = true; }));
        EXPECT_TRUE(p.zastav(0ms));
        EXPECT_FALSE(spustena);
    }
    EXPECT_EQ(skoncene.load(), 5);
}

TEST(Pracovnici, ZaveseneCitanieDrziZastavenieLenPoLimit) {
    int rura[2];
    ASSERT_EQ(::pipe(rura), 0);
    std::atomic<bool> precitane{false};
    {
        Pracovnici p(4);
        ASSERT_TRUE(p.prijmi([&precitane, fd = rura[0]] {
            char c;
            // Nobody writes until the pool is gone: a read that hangs.
            if (::read(fd, &c, 1) == 1) precitane = true;
        }));
        ASSERT_TRUE(p.prijmi([] {}));
        const auto zaciatok = std::chrono::steady_clock::now();
        EXPECT_FALSE(p.zastav(300ms));
        EXPECT_GE(std::chrono::steady_clock::now() - zaciatok, 300ms);
        EXPECT_EQ(p.bezi(), 1);
    }
    // The pool has gone while its job still runs; the job ends later without touching freed state.
    ASSERT_EQ(::write(rura[1], "x", 1), 1);
    const auto koniec = std::chrono::steady_clock::now() + 60s;
    while (!precitane && std::chrono::steady_clock::now() < koniec) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(precitane);
    ::close(rura[0]);
    ::close(rura[1]);
}
