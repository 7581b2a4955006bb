#include "most.h"

#include <memory>

#include "glib_ptr.h"
#include "../json_text.h"

namespace qln {
namespace {

constexpr const char* KANAL = "qln";
// Dialogs hold a worker while they wait for the user, so there are more workers than cores.
constexpr int PRACOVNIKOV = 16;

struct JscContextUvolni {
    void operator()(JSCContext* c) const { if (c) g_object_unref(c); }
};
struct OdpovedUvolni {
    void operator()(WebKitScriptMessageReply* r) const { if (r) webkit_script_message_reply_unref(r); }
};

}  // namespace

struct Most::Uloha {
    const Prikaz* prikaz = nullptr;
    Json argumenty;
    std::unique_ptr<WebKitScriptMessageReply, OdpovedUvolni> odpoved;
    std::unique_ptr<JSCContext, JscContextUvolni> kontext;
    Most* most = nullptr;
    Text odpoved_text;
};

std::string Most::skript() {
    return R"JS((() => {
  'use strict';
  if (window.__HOST__) return;
  const kanal = window.webkit.messageHandlers.qln;
  const posluchaci = new Map();
  const text = (e) => (e && typeof e === 'object' && 'message' in e) ? String(e.message) : String(e);
  const invoke = (prikaz, argumenty) =>
    kanal.postMessage({ prikaz: String(prikaz), argumenty: argumenty === undefined ? null : argumenty })
      .then((json) => JSON.parse(json), (e) => { throw text(e); });
  const listen = (nazov, spracuj) => {
    let zoznam = posluchaci.get(nazov);
    if (!zoznam) { zoznam = new Set(); posluchaci.set(nazov, zoznam); }
    zoznam.add(spracuj);
    return Promise.resolve(() => { zoznam.delete(spracuj); });
  };
  const udalost = (nazov, payload) => {
    for (const spracuj of [...(posluchaci.get(nazov) || [])]) {
      try { spracuj({ event: nazov, payload }); } catch (e) { console.error(e); }
    }
  };
  const pevne = { writable: false, configurable: false, enumerable: false };
  Object.defineProperty(window, '__HOST__', { ...pevne, value: Object.freeze({
    core: Object.freeze({ invoke }), event: Object.freeze({ listen }) }) });
  Object.defineProperty(window, '__HOST_UDALOST__', { ...pevne, value: udalost });
})();)JS";
}

Most::Most(WebKitUserContentManager* spravca, const TabulkaPrikazov& tabulka) : tabulka_(tabulka) {
    pracovnici_ = g_thread_pool_new(vykonaj_ulohu, this, PRACOVNIKOV, FALSE, nullptr);
    WebKitUserScript* skript_mosta = webkit_user_script_new(
        skript().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
        nullptr, nullptr);
    webkit_user_content_manager_add_script(spravca, skript_mosta);
    webkit_user_script_unref(skript_mosta);
    webkit_user_content_manager_register_script_message_handler_with_reply(spravca, KANAL, nullptr);
    g_signal_connect(spravca, "script-message-with-reply-received::qln", G_CALLBACK(prijata_sprava), this);
}

Most::~Most() {
    // Running commands finish; queued ones are dropped with the window.
    if (pracovnici_) g_thread_pool_free(pracovnici_, TRUE, FALSE);
}

Most::Text Most::ako_text(const Vysledok& vysledok) {
    // Sent as text and parsed in the page: an object handed over as a value loses its member order.
    return vysledok.ok ? Text{true, json_text(vysledok.hodnota)} : Text{false, vysledok.chyba};
}

void Most::odpovedz(Uloha& uloha, const Text& text) {
    if (!text.ok) {
        webkit_script_message_reply_return_error_message(uloha.odpoved.get(), text.obsah.c_str());
        return;
    }
    // From bytes: the text of a batch of read files is megabytes of ASCII, which this keeps in
    // single bytes instead of widening it to UTF-16 first.
    GBytesPtr bajty(g_bytes_new_static(text.obsah.data(), text.obsah.size()));
    GObjPtr<JSCValue> hodnota(jsc_value_new_string_from_bytes(uloha.kontext.get(), bajty.get()));
    webkit_script_message_reply_return_value(uloha.odpoved.get(), hodnota.get());
}

gboolean Most::prijata_sprava(WebKitUserContentManager*, JSCValue* sprava, WebKitScriptMessageReply* odpoved,
                              gpointer data) {
    auto* most = static_cast<Most*>(data);
    auto uloha = std::make_unique<Uloha>();
    uloha->odpoved.reset(webkit_script_message_reply_ref(odpoved));
    uloha->kontext.reset(JSC_CONTEXT(g_object_ref(jsc_value_get_context(sprava))));
    uloha->most = most;

    Json obsah;
    GText json(jsc_value_to_json(sprava, 0));
    if (json) obsah = Json::parse(json.get(), nullptr, false);
    if (!obsah.is_object() || !obsah.contains("prikaz") || !obsah["prikaz"].is_string()) {
        odpovedz(*uloha, ako_text(Vysledok::zlyhanie(chyba_neznameho_prikazu(""))));
        return TRUE;
    }
    const std::string nazov = obsah["prikaz"].get<std::string>();
    uloha->argumenty = obsah.contains("argumenty") ? obsah["argumenty"] : Json();
    uloha->prikaz = most->tabulka_.najdi(nazov);
    if (!uloha->prikaz) {
        odpovedz(*uloha, ako_text(Vysledok::zlyhanie(chyba_neznameho_prikazu(nazov))));
        return TRUE;
    }
    if (uloha->prikaz->vlakno == Vlakno::hlavne) {
        odpovedz(*uloha, ako_text(most->tabulka_.vykonaj(nazov, uloha->argumenty, most->prostredie_)));
        return TRUE;
    }
    g_thread_pool_push(most->pracovnici_, uloha.release(), nullptr);
    return TRUE;
}

void Most::vykonaj_ulohu(gpointer data, gpointer most_data) {
    auto* uloha = static_cast<Uloha*>(data);
    auto* most = static_cast<Most*>(most_data);
    // The text is built here so that a large answer never holds up the window.
    uloha->odpoved_text = ako_text(most->tabulka_.vykonaj(uloha->prikaz->nazov, uloha->argumenty, most->prostredie_));
    // The answer goes back on the main thread, where the page's context lives.
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer d) -> gboolean {
            auto* u = static_cast<Uloha*>(d);
            odpovedz(*u, u->odpoved_text);
            return G_SOURCE_REMOVE;
        },
        uloha, [](gpointer d) { delete static_cast<Uloha*>(d); });
}

void Most::posli_udalost(const std::string& nazov, const Json& payload) {
    if (!prostredie_.web) return;
    const std::string skript_udalosti = "window.__HOST_UDALOST__ && window.__HOST_UDALOST__(" +
                                        Json(nazov).dump() + ", " +
                                        payload.dump(-1, ' ', false, Json::error_handler_t::replace) + ");";
    webkit_web_view_evaluate_javascript(prostredie_.web, skript_udalosti.c_str(), -1, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
}

}  // namespace qln
