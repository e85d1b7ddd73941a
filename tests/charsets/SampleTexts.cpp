/*
 * Supplies the charset tests with sample paragraphs and turns them into the bytes of a legacy
 * charset. The paragraphs are held as UTF-8 under the English name of their language; a test
 * fetches one and passes it on with a charset name. The encoding step decodes the UTF-8 into
 * characters and sends them singly through one iconv converter, joining the outputs. An unknown
 * language or a character that does not convert ends in an exception, so a test does not go on
 * with a shortened sample.
 */
#include "SampleTexts.h"

#include "charsets/Iconv.h"
#include "charsets/Utf8Text.h"

#include <map>
#include <stdexcept>

// The name must match a key exactly, capital included. TableRankTest also joins this name with a
// charset to form the reading it expects, such as "Russian, KOI8-R", so the keys have to be the
// names that the shipped models use.
std::string SampleText(const std::string& language) {
    // Built once, on the first call. Each paragraph must stay within the charsets that tests
    // encode it into: the German one goes into ISO-8859-1 and CP850, which have no typographic
    // quotes or long dashes. The English one must stay pure ASCII, as tests expect it to read as
    // "English, ASCII".
    static const std::map<std::string, std::string> kTexts{
        {"German", "Die Datei wurde nicht gefunden. Überprüfen Sie bitte, ob der Name richtig "
                   "geschrieben ist und ob Sie die nötigen Rechte für das Verzeichnis haben. "
                   "Größere Dateien werden in Blöcken gelesen, damit der Speicher nicht überläuft; "
                   "während des Lesens können Sie den Vorgang jederzeit abbrechen."},
        {"French", "Le fichier demandé n'a pas été trouvé. Vérifiez que le nom est écrit "
                   "correctement et que vous avez les droits nécessaires sur le répertoire. Les "
                   "fichiers très volumineux sont lus par blocs, afin que la mémoire ne déborde "
                   "pas ; pendant la lecture, vous pouvez interrompre l'opération à tout moment."},
        {"Polish", "Nie znaleziono żądanego pliku. Sprawdź, czy nazwa została wpisana poprawnie "
                   "i czy masz odpowiednie uprawnienia do katalogu. Duże pliki są czytane "
                   "blokami, aby pamięć się nie przepełniła; podczas czytania możesz w każdej "
                   "chwili przerwać tę operację, a zmiany zostaną wycofane."},
        {"Czech", "Požadovaný soubor nebyl nalezen. Zkontrolujte, zda je název napsán správně a "
                  "zda máte potřebná oprávnění k adresáři. Velké soubory se čtou po blocích, aby "
                  "nedošlo k přeplnění paměti; během čtení můžete operaci kdykoli přerušit a "
                  "všechny změny budou vráceny zpět."},
        {"Russian", "Запрошенный файл не найден. Проверьте, правильно ли написано имя и есть ли у "
                    "вас необходимые права на каталог. Большие файлы читаются блоками, чтобы "
                    "память не переполнилась; во время чтения вы можете в любой момент прервать "
                    "операцию, и все изменения будут отменены."},
        {"Greek", "Το αρχείο που ζητήσατε δεν βρέθηκε. Ελέγξτε ότι το όνομα είναι γραμμένο σωστά "
                  "και ότι έχετε τα απαραίτητα δικαιώματα στον κατάλογο. Τα μεγάλα αρχεία "
                  "διαβάζονται σε τμήματα, ώστε να μην γεμίσει η μνήμη· κατά την ανάγνωση "
                  "μπορείτε να διακόψετε τη λειτουργία οποιαδήποτε στιγμή."},
        {"Turkish", "İstenen dosya bulunamadı. Adın doğru yazıldığını ve dizin üzerinde gerekli "
                    "haklara sahip olduğunuzu denetleyin. Büyük dosyalar bellek taşmasın diye "
                    "parçalar halinde okunur; okuma sırasında işlemi istediğiniz an durdurabilir "
                    "ve bütün değişiklikleri geri alabilirsiniz."},
        {"Bulgarian",
         "Търсеният файл не беше намерен. Проверете дали името е написано правилно и дали "
         "имате нужните права за папката. Големите файлове се четат на части, за да не се "
         "препълни паметта; по време на четенето можете да прекъснете действието по всяко "
         "време и всички промени ще бъдат отменени."},
        {"Lithuanian", "Prašomas failas nerastas. Patikrinkite, ar pavadinimas parašytas "
                       "teisingai ir ar turite reikiamas teises aplankui. Dideli failai skaitomi "
                       "dalimis, kad neperpildytų atminties; skaitymo metu bet kada galite "
                       "nutraukti veiksmą, ir visi pakeitimai bus atšaukti."},
        {"Latvian", "Pieprasītā datne netika atrasta. Pārbaudiet, vai nosaukums ir uzrakstīts "
                    "pareizi un vai jums ir vajadzīgās tiesības uz mapi. Lielās datnes tiek "
                    "lasītas pa daļām, lai atmiņa nepārpildītos; lasīšanas laikā jūs jebkurā "
                    "brīdī varat pārtraukt darbību, un visas izmaiņas tiks atsauktas."},
        {"Estonian", "Soovitud faili ei leitud. Kontrollige, kas nimi on õigesti kirjutatud ja "
                     "kas teil on kausta jaoks vajalikud õigused. Suuri faile loetakse osade "
                     "kaupa, et mälu ei saaks täis; lugemise ajal võite toimingu igal hetkel "
                     "katkestada ja kõik muudatused võetakse tagasi."},
        {"English", "The file you asked for was not found. Check that its name is spelled right "
                    "and that you have the rights the folder needs. Large files are read in "
                    "blocks, so that the memory does not overflow; while it reads, you can stop "
                    "the work at any time and every change is undone."},
    };
    // at() throws std::out_of_range for a language without a text, where operator[] could not be
    // used on the const map. The caller gets a copy.
    return kTexts.at(language);
}

// The result is raw bytes, no longer UTF-8, and its length may differ: the two bytes D0 97 of the
// Russian З become the single byte 87 in CP866 and C7 in CP1251. Empty input gives an empty
// result.
std::string Encoded(const std::string& utf8, const std::string& charset) {
    // One character at a time: the converter takes short pieces only.
    TIconv converter("UTF-8", charset);
    std::string encoded;
    // value() throws if the text could not be decoded. Splitting by characters rather than bytes
    // keeps a multi-byte sequence from being cut between two conversions.
    const std::u32string characters = DecodeUtf8(utf8).value();
    for (const char32_t c : characters) {
        // Must start empty for each character because AppendUtf8 adds to its end. Kept across the
        // loop, it would turn "ab" into "aab": first "a", then "ab".
        std::string character;
        AppendUtf8(c, character);
        const TIconvResult result = converter.Convert(character);
        // Any other outcome ends the whole call, so the bytes gathered so far are not returned.
        // The message names the charset but not the character.
        if (result.outcome != TIconvOutcome::Converted)
            throw std::runtime_error("the sample does not encode in " + charset);
        encoded += result.output;
    }
    return encoded;
}
