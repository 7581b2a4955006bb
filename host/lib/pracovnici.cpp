#include "pracovnici.h"

#include <cstdio>
#include <exception>

namespace qln {

Pracovnici::~Pracovnici() {
    bool vsetko_skoncilo = false;
    {
        std::lock_guard zamok(spolocne_->mutex);
        spolocne_->zastavene = true;
        spolocne_->koniec = true;
        vsetko_skoncilo = spolocne_->bezi == 0;
    }
    spolocne_->je_praca.notify_all();
    for (auto& vlakno : vlakna_) {
        // A thread still in a job keeps the shared state alive and ends by itself when it can.
        if (vsetko_skoncilo) vlakno.join();
        else vlakno.detach();
    }
}

bool Pracovnici::prijmi(std::function<void()> uloha) {
    std::lock_guard zamok(spolocne_->mutex);
    if (spolocne_->zastavene) return false;
    ++spolocne_->bezi;
    spolocne_->fronta.push_back(std::move(uloha));
    // Each idle thread takes one queued job; a job no idle thread will take gets a new thread.
    if (static_cast<int>(spolocne_->fronta.size()) > spolocne_->volnych && static_cast<int>(vlakna_.size()) < najviac_) {
        vlakna_.emplace_back(slucka, spolocne_);
    } else {
        spolocne_->je_praca.notify_one();
    }
    return true;
}

void Pracovnici::slucka(std::shared_ptr<Spolocne> s) {
    std::unique_lock zamok(s->mutex);
    for (;;) {
        ++s->volnych;
        s->je_praca.wait(zamok, [&] { return !s->fronta.empty() || s->koniec; });
        --s->volnych;
        if (s->fronta.empty()) return;
        auto uloha = std::move(s->fronta.front());
        s->fronta.pop_front();
        zamok.unlock();
        try {
            uloha();
        } catch (const std::exception& e) {
            // Commands answer their own errors; a fault that escapes one must not end the thread.
            std::fprintf(stderr, "quillon: úloha zlyhala: %s\n", e.what());
        }
        uloha = nullptr;  // whatever the job holds goes before its end is reported
        zamok.lock();
        if (--s->bezi == 0) s->skoncila.notify_all();
    }
}

bool Pracovnici::zastav(std::chrono::milliseconds limit) {
    std::unique_lock zamok(spolocne_->mutex);
    spolocne_->zastavene = true;
    return spolocne_->skoncila.wait_for(zamok, limit, [this] { return spolocne_->bezi == 0; });
}

int Pracovnici::bezi() const {
    std::lock_guard zamok(spolocne_->mutex);
    return spolocne_->bezi;
}

}  // namespace qln
