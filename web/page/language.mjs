// The page's language: Russian, the game's own, unless ?lang= or the player's choice kept in the
// browser's storage asks for another; a language other than Russian comes from its catalogue
// (olmara_LANG.json, made of the desktop's), which the module renders the window's texts with.
const kKey = "olmara-language";
// Each language the page speaks, with the link that switches to it, named in its own language.
const kLanguages = { ru: "Русский", en: "English" };
const kOwn = "ru";
// The page's own texts: marked with OLMARA_TR as the rules' are (lupdate reads this folder's
// modules into the catalogue, the "page" context) and shown through Tr.
const kPageContext = "page";
export const OLMARA_TR = (context, text) => text;
// A text with a count, %n, in each language's plural forms.
export const OLMARA_TR_N = (context, text) => text;
// The page's title, as index.html has it.
OLMARA_TR("page", "Ольмара");

let pageTexts = new Map();

// A text of the page in the player's language (Russian as it is), its %1, %2, ... given `values`.
export function Tr(text, ...values) {
  return (pageTexts.get(text) ?? text).replace(/%([1-9])/g, (whole, i) => String(values[i - 1] ?? whole));
}

// A table of the page's texts that gives each text through Tr, at every reading.
export function Translated(texts) {
  return new Proxy(texts, { get: (table, key) => (typeof table[key] === "string" ? Tr(table[key]) : table[key]) });
}

// The storage may be refused (a private window, a locked-down profile): then the choice lasts as
// long as the page.
function Stored() {
  try {
    return localStorage.getItem(kKey);
  } catch {
    return null;
  }
}

// ?lang= first, then the choice kept, then Russian.
export function ChosenLanguage() {
  const asked = new URLSearchParams(location.search).get("lang");
  if (asked !== null && asked in kLanguages) return asked;
  const stored = Stored();
  return stored !== null && stored in kLanguages ? stored : kOwn;
}

// The catalogue of a language other than Russian, fetched while the module comes; null for
// Russian.
export async function FetchCatalogue(language) {
  if (language === kOwn) return null;
  const response = await fetch(`olmara_${language}.json`, { credentials: "same-origin" });
  if (!response.ok) throw new Error(`olmara_${language}.json: ${response.status}`);
  return response.json();
}

// The module renders the window's texts from the catalogue; a count takes the form the
// browser's plural rule names, in the catalogue's order of the forms (Qt's).
export function UseCatalogue(module, catalogue) {
  if (catalogue === null) return;
  const rules = new Intl.PluralRules(catalogue.language);
  module.setCatalogue(catalogue.texts, (n) => Math.max(0, catalogue.plurals.indexOf(rules.select(n))));
  pageTexts = new Map(catalogue.texts.filter(([context]) => context === kPageContext)
    .map(([, source, [translation]]) => [source, translation]));
  document.documentElement.lang = catalogue.language;
  document.title = Tr(document.title);
}

// The link under the window to the other language: it keeps the choice and opens the page again
// in it (an explicit ?lang= would outweigh the choice, so it goes from the address).
export function LanguageLink(language, under) {
  const other = language === kOwn ? "en" : kOwn;
  const link = document.createElement("a");
  link.id = "language";
  link.lang = other;
  link.textContent = kLanguages[other];
  const query = new URLSearchParams(location.search);
  query.delete("lang");
  const search = query.toString();
  link.href = `${location.pathname}${search === "" ? "" : `?${search}`}`;
  link.addEventListener("click", (event) => {
    try {
      localStorage.setItem(kKey, other);
    } catch {
      event.preventDefault();
      location.search = `?${new URLSearchParams([...query, ["lang", other]])}`;
    }
  });
  under.after(link);
  return link;
}
