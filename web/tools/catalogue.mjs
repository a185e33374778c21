// A catalogue of translations in Qt Linguist's format (.ts) as the JSON the page reads:
//   { "language": "en", "plurals": ["one", "other"],
//     "texts": [[context, source, [translation or its plural forms]], ...] }
// The plural forms stand in Qt's order, named as Intl.PluralRules names them. A translation that
// is empty, vanished or obsolete is left out, as lrelease leaves it: the page shows the Russian.
//   node catalogue.mjs olmara_en.ts olmara_en.json
import { readFileSync, writeFileSync } from "node:fs";

// Qt's order of the plural forms of each language the game speaks (Intl.PluralRules' names).
const kPluralOrder = { en: ["one", "other"], ru: ["one", "few", "many"] };

const kEntities = { amp: "&", lt: "<", gt: ">", quot: "\"", apos: "'" };

function Unescape(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
    if (name.startsWith("#x")) return String.fromCodePoint(parseInt(name.slice(2), 16));
    if (name.startsWith("#")) return String.fromCodePoint(parseInt(name.slice(1), 10));
    if (name in kEntities) return kEntities[name];
    throw new Error(`unknown entity ${whole}`);
  });
}

// The elements named `tag` directly in `xml`, each with its attributes and its inner text.
function Elements(xml, tag) {
  const found = [];
  const pattern = new RegExp(`<${tag}(\\s[^>]*)?(/>|>([\\s\\S]*?)</${tag}\\s*>)`, "g");
  for (const m of xml.matchAll(pattern)) {
    const attributes = {};
    for (const a of (m[1] ?? "").matchAll(/([\w:-]+)\s*=\s*("([^"]*)"|'([^']*)')/g)) {
      attributes[a[1]] = Unescape(a[3] ?? a[4]);
    }
    found.push({ attributes, inner: m[3] ?? "" });
  }
  return found;
}

function One(xml, tag, where) {
  const [element, more] = Elements(xml, tag);
  if (!element || more) throw new Error(`${where}: not one <${tag}>`);
  return element;
}

export function Catalogue(ts) {
  const text = ts.replace(/<!--[\s\S]*?-->/g, "");
  const root = One(text, "TS", "the file");
  const language = (root.attributes.language ?? "").split(/[_-]/)[0];
  const plurals = kPluralOrder[language];
  if (!plurals) throw new Error(`no plural order for the language "${language}"`);
  const texts = [];
  for (const context of Elements(root.inner, "context")) {
    const name = Unescape(One(context.inner, "name", "a context").inner);
    for (const message of Elements(context.inner, "message")) {
      const where = `${name}: a message`;
      const source = Unescape(One(message.inner, "source", where).inner);
      const translation = One(message.inner, "translation", `${name}: "${source}"`);
      const type = translation.attributes.type;
      if (type === "vanished" || type === "obsolete") continue;
      const forms = message.attributes.numerus === "yes"
        ? Elements(translation.inner, "numerusform").map((f) => Unescape(f.inner))
        : [Unescape(translation.inner)];
      if (forms.length === 0 || forms.some((f) => f === "")) continue;
      texts.push([name, source, forms]);
    }
  }
  return { language, plurals, texts };
}

if (process.argv[1] === new URL(import.meta.url).pathname) {
  const [from, to] = process.argv.slice(2);
  writeFileSync(to, JSON.stringify(Catalogue(readFileSync(from, "utf8"))) + "\n");
}
