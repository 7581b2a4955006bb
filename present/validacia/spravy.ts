// Our own words for each validation finding, in Slovak and English: what is wrong
// and how to fix it. One message per business rule; the mechanical families (code
// lists, decimals) share one template filled with the offending value.
import type { Nalez } from './typy';

export type JazykSpravy = 'sk' | 'en';

/** Slovak message, Slovak hint, English message, English hint. */
type Texty = readonly [string, string, string, string];

const PRAVIDLOVE: Record<string, Texty> = {
  'BR-01': ['Faktúra neuvádza, podľa akých pravidiel je zostavená (chýba CustomizationID).', 'Doplňte CustomizationID, napríklad identifikátor Peppol BIS Billing 3.0.', 'The invoice does not say which rules it is built to (CustomizationID is missing).', 'Add the CustomizationID, for example the Peppol BIS Billing 3.0 identifier.'],
  'BR-02': ['Chýba číslo faktúry.', 'Doplňte číslo dokladu (ID).', 'The invoice number is missing.', 'Add the document number (ID).'],
  'BR-03': ['Chýba dátum vyhotovenia.', 'Doplňte IssueDate vo formáte RRRR-MM-DD.', 'The issue date is missing.', 'Add the IssueDate as YYYY-MM-DD.'],
  'BR-04': ['Chýba kód typu dokladu.', 'Doplňte InvoiceTypeCode (napríklad 380) alebo CreditNoteTypeCode (381).', 'The document type code is missing.', 'Add the InvoiceTypeCode (e.g. 380) or CreditNoteTypeCode (381).'],
  'BR-05': ['Chýba mena faktúry.', 'Doplňte DocumentCurrencyCode, napríklad EUR.', 'The invoice currency is missing.', 'Add the DocumentCurrencyCode, e.g. EUR.'],
  'BR-06': ['Chýba obchodné meno dodávateľa.', 'Doplňte meno dodávateľa tak, ako je zapísané v registri (RegistrationName).', 'The seller name is missing.', "Add the seller's registered name (RegistrationName)."],
  'BR-07': ['Chýba obchodné meno odberateľa.', 'Doplňte meno odberateľa (RegistrationName).', 'The buyer name is missing.', "Add the buyer's name (RegistrationName)."],
  'BR-08': ['Chýba adresa dodávateľa.', 'Doplňte poštovú adresu dodávateľa.', 'The seller postal address is missing.', "Add the seller's postal address."],
  'BR-09': ['V adrese dodávateľa chýba krajina.', 'Doplňte kód krajiny podľa ISO 3166, napríklad SK.', 'The seller address has no country code.', 'Add the ISO 3166 country code, e.g. SK.'],
  'BR-10': ['Chýba adresa odberateľa.', 'Doplňte poštovú adresu odberateľa.', 'The buyer postal address is missing.', "Add the buyer's postal address."],
  'BR-11': ['V adrese odberateľa chýba krajina.', 'Doplňte kód krajiny podľa ISO 3166, napríklad SK.', 'The buyer address has no country code.', 'Add the ISO 3166 country code, e.g. SK.'],
  'BR-12': ['Chýba súčet riadkov bez DPH.', 'Doplňte LineExtensionAmount do súhrnných súm.', 'The sum of line net amounts is missing.', 'Add LineExtensionAmount to the document totals.'],
  'BR-13': ['Chýba celková suma bez DPH.', 'Doplňte TaxExclusiveAmount do súhrnných súm.', 'The total without VAT is missing.', 'Add TaxExclusiveAmount to the document totals.'],
  'BR-14': ['Chýba celková suma s DPH.', 'Doplňte TaxInclusiveAmount do súhrnných súm.', 'The total with VAT is missing.', 'Add TaxInclusiveAmount to the document totals.'],
  'BR-15': ['Chýba suma na úhradu.', 'Doplňte PayableAmount do súhrnných súm.', 'The amount due is missing.', 'Add PayableAmount to the document totals.'],
  'BR-16': ['Faktúra nemá ani jeden riadok.', 'Doplňte aspoň jednu položku faktúry.', 'The invoice has no lines.', 'Add at least one invoice line.'],
  'BR-17': ['Príjemca platby nemá meno alebo je zhodný s dodávateľom.', 'Uveďte príjemcu platby len vtedy, keď je iný ako dodávateľ, a vždy s jeho menom.', 'The payee has no name or is the seller.', 'Give a payee only when it differs from the seller, and always with its name.'],
  'BR-18': ['Daňový zástupca nemá meno.', 'Doplňte meno daňového zástupcu.', 'The tax representative has no name.', "Add the tax representative's name."],
  'BR-19': ['Daňový zástupca nemá adresu.', 'Doplňte poštovú adresu daňového zástupcu.', 'The tax representative has no address.', "Add the tax representative's postal address."],
  'BR-20': ['V adrese daňového zástupcu chýba krajina.', 'Doplňte kód krajiny podľa ISO 3166.', "The tax representative's address has no country code.", 'Add the ISO 3166 country code.'],
  'BR-21': ['Riadok faktúry nemá číslo.', 'Očíslujte každý riadok (ID).', 'An invoice line has no identifier.', 'Number every line (ID).'],
  'BR-22': ['Riadok faktúry nemá množstvo.', 'Doplňte fakturované množstvo.', 'An invoice line has no quantity.', 'Add the invoiced quantity.'],
  'BR-23': ['Množstvo na riadku nemá mernú jednotku.', 'Doplňte atribút unitCode, napríklad C62 (kus) alebo HUR (hodina).', 'A line quantity has no unit of measure.', 'Add the unitCode attribute, e.g. C62 (unit) or HUR (hour).'],
  'BR-24': ['Riadok faktúry nemá sumu bez DPH.', 'Doplňte LineExtensionAmount riadku.', 'An invoice line has no net amount.', "Add the line's LineExtensionAmount."],
  'BR-25': ['Položka na riadku nemá názov.', 'Doplňte názov tovaru alebo služby.', 'A line item has no name.', 'Add the name of the goods or service.'],
  'BR-26': ['Riadok faktúry nemá jednotkovú cenu.', 'Doplňte čistú cenu za jednotku (PriceAmount).', 'An invoice line has no unit price.', 'Add the net unit price (PriceAmount).'],
  'BR-27': ['Jednotková cena na riadku chýba alebo je záporná.', 'Cena položky nesmie byť záporná; zľavu uveďte ako zľavu alebo záporné množstvo.', 'A line unit price is missing or negative.', 'The item price must not be negative; give a discount as an allowance or a negative quantity.'],
  'BR-28': ['Hrubá cena položky je záporná.', 'Uveďte hrubú cenu (BaseAmount) ako nezáporné číslo.', 'A gross item price is negative.', 'Give the gross price (BaseAmount) as a non-negative number.'],
  'BR-29': ['Obdobie fakturácie končí skôr, ako začína.', 'Opravte začiatok alebo koniec obdobia.', 'The invoicing period ends before it starts.', 'Correct the start or end date of the period.'],
  'BR-30': ['Obdobie na riadku končí skôr, ako začína.', 'Opravte začiatok alebo koniec obdobia riadku.', 'A line period ends before it starts.', "Correct the line period's start or end date."],
  'BR-31': ['Zľava na doklade nemá sumu.', 'Doplňte sumu zľavy (Amount).', 'A document allowance has no amount.', 'Add the allowance amount (Amount).'],
  'BR-32': ['Zľava na doklade nemá kategóriu DPH.', 'Doplňte kategóriu DPH zľavy (TaxCategory/ID).', 'A document allowance has no VAT category.', "Add the allowance's VAT category (TaxCategory/ID)."],
  'BR-33': ['Zľava na doklade nemá dôvod.', 'Doplňte dôvod zľavy textom alebo kódom.', 'A document allowance has no reason.', 'Add the allowance reason as text or code.'],
  'BR-36': ['Poplatok na doklade nemá sumu.', 'Doplňte sumu poplatku (Amount).', 'A document charge has no amount.', 'Add the charge amount (Amount).'],
  'BR-37': ['Poplatok na doklade nemá kategóriu DPH.', 'Doplňte kategóriu DPH poplatku (TaxCategory/ID).', 'A document charge has no VAT category.', "Add the charge's VAT category (TaxCategory/ID)."],
  'BR-38': ['Poplatok na doklade nemá dôvod.', 'Doplňte dôvod poplatku textom alebo kódom.', 'A document charge has no reason.', 'Add the charge reason as text or code.'],
  'BR-41': ['Zľava na riadku nemá sumu.', 'Doplňte sumu zľavy riadku.', 'A line allowance has no amount.', 'Add the line allowance amount.'],
  'BR-42': ['Zľava na riadku nemá dôvod.', 'Doplňte dôvod zľavy textom alebo kódom.', 'A line allowance has no reason.', 'Add the allowance reason as text or code.'],
  'BR-43': ['Poplatok na riadku nemá sumu.', 'Doplňte sumu poplatku riadku.', 'A line charge has no amount.', 'Add the line charge amount.'],
  'BR-44': ['Poplatok na riadku nemá dôvod.', 'Doplňte dôvod poplatku textom alebo kódom.', 'A line charge has no reason.', 'Add the charge reason as text or code.'],
  'BR-45': ['V rozpise DPH chýba základ dane.', 'Doplňte TaxableAmount pre každú sadzbu.', 'A VAT breakdown entry has no taxable amount.', 'Add TaxableAmount for every rate.'],
  'BR-46': ['V rozpise DPH chýba suma dane.', 'Doplňte TaxAmount pre každú sadzbu.', 'A VAT breakdown entry has no tax amount.', 'Add TaxAmount for every rate.'],
  'BR-47': ['V rozpise DPH chýba kategória dane.', 'Doplňte kód kategórie DPH (napríklad S).', 'A VAT breakdown entry has no VAT category.', 'Add the VAT category code (e.g. S).'],
  'BR-48': ['V rozpise DPH chýba sadzba.', 'Doplňte sadzbu v percentách; bez sadzby môže byť len kategória O.', 'A VAT breakdown entry has no rate.', 'Add the rate in percent; only category O may go without one.'],
  'BR-49': ['Spôsob úhrady nemá kód.', 'Doplňte PaymentMeansCode, napríklad 30 alebo 58 pre prevod.', 'A payment means has no code.', 'Add the PaymentMeansCode, e.g. 30 or 58 for a transfer.'],
  'BR-50': ['Účet príjemcu platby nemá číslo.', 'Doplňte IBAN alebo číslo účtu.', "The payee's account has no identifier.", 'Add the IBAN or account number.'],
  'BR-51': ['Faktúra obsahuje celé číslo platobnej karty.', 'Uveďte najviac prvých 6 a posledné 4 číslice karty.', 'The invoice holds a full card number.', 'Show at most the first 6 and last 4 digits of the card.'],
  'BR-52': ['Priložený doklad nemá označenie.', 'Doplňte identifikátor priloženého dokladu.', 'An attached document has no reference.', 'Add the attached document identifier.'],
  'BR-53': ['Chýba suma DPH v mene účtovania DPH.', 'Keď je uvedená mena DPH, doplňte celkovú DPH aj v tejto mene.', 'The VAT total in the VAT accounting currency is missing.', 'When a VAT currency is given, add the VAT total in that currency too.'],
  'BR-54': ['Vlastnosť položky nemá názov alebo hodnotu.', 'Doplňte názov aj hodnotu vlastnosti.', 'An item attribute lacks a name or value.', 'Add both the name and the value.'],
  'BR-55': ['Odkaz na predchádzajúcu faktúru nemá jej číslo.', 'Doplňte číslo pôvodnej faktúry.', 'A preceding invoice reference has no number.', 'Add the number of the preceding invoice.'],
  'BR-56': ['Daňový zástupca nemá IČ DPH.', 'Doplňte IČ DPH daňového zástupcu.', 'The tax representative has no VAT identifier.', "Add the tax representative's VAT identifier."],
  'BR-57': ['Adresa dodania nemá krajinu.', 'Doplňte kód krajiny miesta dodania.', 'The delivery address has no country code.', 'Add the country code of the delivery address.'],
  'BR-61': ['Pri platbe prevodom chýba číslo účtu.', 'Pri kóde 30 alebo 58 doplňte IBAN príjemcu.', 'A credit transfer has no account number.', "With code 30 or 58, add the payee's IBAN."],
  'BR-62': ['Elektronická adresa dodávateľa nemá schému.', 'Doplňte atribút schemeID (napríklad 0245 pre DIČ).', "The seller's electronic address has no scheme.", 'Add the schemeID attribute (e.g. 0245 for a Slovak tax number).'],
  'BR-63': ['Elektronická adresa odberateľa nemá schému.', 'Doplňte atribút schemeID (napríklad 0245 pre DIČ).', "The buyer's electronic address has no scheme.", 'Add the schemeID attribute (e.g. 0245 for a Slovak tax number).'],
  'BR-64': ['Štandardný identifikátor položky nemá schému.', 'Doplňte schemeID, napríklad 0160 pre GTIN.', 'A standard item identifier has no scheme.', 'Add the schemeID, e.g. 0160 for GTIN.'],
  'BR-65': ['Klasifikácia položky nemá určený číselník.', 'Doplňte listID, napríklad STI pre CPV.', 'An item classification has no list.', 'Add the listID, e.g. STI for CPV.'],
  'BR-CO-03': ['Dátum dodania a kód dátumu dane sú uvedené spolu.', 'Uveďte buď dátum vzniku daňovej povinnosti, alebo kód obdobia, nie oboje.', 'Tax point date and its code are both given.', 'Give either the tax point date or the period code, not both.'],
  'BR-CO-04': ['Riadok faktúry nemá kategóriu DPH.', 'Doplňte kategóriu DPH položky (ClassifiedTaxCategory/ID).', 'An invoice line has no VAT category.', "Add the item's VAT category (ClassifiedTaxCategory/ID)."],
  'BR-CO-05': ['Kód a text dôvodu zľavy si odporujú.', 'Zosúlaďte kód a text dôvodu zľavy.', 'Allowance reason code and text disagree.', 'Make the allowance reason code and text agree.'],
  'BR-CO-06': ['Kód a text dôvodu poplatku si odporujú.', 'Zosúlaďte kód a text dôvodu poplatku.', 'Charge reason code and text disagree.', 'Make the charge reason code and text agree.'],
  'BR-CO-07': ['Kód a text dôvodu zľavy na riadku si odporujú.', 'Zosúlaďte kód a text dôvodu.', 'Line allowance reason code and text disagree.', 'Make the reason code and text agree.'],
  'BR-CO-08': ['Kód a text dôvodu poplatku na riadku si odporujú.', 'Zosúlaďte kód a text dôvodu.', 'Line charge reason code and text disagree.', 'Make the reason code and text agree.'],
  'BR-CO-09': ['IČ DPH nezačína kódom krajiny.', 'IČ DPH musí začínať dvojpísmenovou predponou krajiny, napríklad SK.', 'The VAT identifier does not start with a country prefix.', 'A VAT identifier starts with a two-letter country prefix, e.g. SK.'],
  'BR-CO-10': ['Súčet riadkov nesedí so súčtom súm na riadkoch.', 'Súčet riadkov bez DPH musí byť súčtom súm všetkých riadkov.', 'The sum of line amounts does not match the lines.', 'The sum of line net amounts must equal the total of all lines.'],
  'BR-CO-11': ['Súčet zliav nesedí so zľavami na doklade.', 'AllowanceTotalAmount musí byť súčtom všetkých zliav na doklade.', 'The allowance total does not match the allowances.', 'AllowanceTotalAmount must be the sum of all document allowances.'],
  'BR-CO-12': ['Súčet poplatkov nesedí s poplatkami na doklade.', 'ChargeTotalAmount musí byť súčtom všetkých poplatkov na doklade.', 'The charge total does not match the charges.', 'ChargeTotalAmount must be the sum of all document charges.'],
  'BR-CO-13': ['Suma bez DPH nesedí.', 'Suma bez DPH = súčet riadkov − zľavy + poplatky.', 'The total without VAT does not add up.', 'Total without VAT = line total − allowances + charges.'],
  'BR-CO-14': ['Celková DPH nesedí s rozpisom DPH.', 'Celková DPH musí byť súčtom DPH všetkých sadzieb.', 'The VAT total does not match the breakdown.', 'The VAT total must be the sum of the VAT of all rates.'],
  'BR-CO-15': ['Suma s DPH nesedí.', 'Suma s DPH = suma bez DPH + celková DPH (jedna suma DPH v mene faktúry).', 'The total with VAT does not add up.', 'Total with VAT = total without VAT + VAT total (one VAT total in the invoice currency).'],
  'BR-CO-16': ['Suma na úhradu nesedí.', 'Na úhradu = suma s DPH − zaplatené + zaokrúhlenie.', 'The amount due does not add up.', 'Amount due = total with VAT − paid amount + rounding.'],
  'BR-CO-17': ['DPH pre sadzbu nezodpovedá základu a sadzbe.', 'DPH sadzby = základ × sadzba / 100, zaokrúhlené na centy.', 'The VAT of a rate does not match base and rate.', 'VAT of a rate = base × rate / 100, rounded to cents.'],
  'BR-CO-18': ['Chýba rozpis DPH.', 'Doplňte aspoň jeden rozpis DPH (TaxSubtotal).', 'The VAT breakdown is missing.', 'Add at least one VAT breakdown (TaxSubtotal).'],
  'BR-CO-19': ['Obdobie fakturácie nemá začiatok, koniec ani kód.', 'Doplňte začiatok alebo koniec obdobia.', 'The invoicing period has no start, end or code.', 'Add the start or end of the period.'],
  'BR-CO-20': ['Obdobie na riadku nemá začiatok ani koniec.', 'Doplňte začiatok alebo koniec obdobia riadku.', 'A line period has no start or end.', 'Add the start or end of the line period.'],
  'BR-CO-21': ['Zľava na doklade nemá dôvod ani jeho kód.', 'Doplňte dôvod zľavy textom alebo kódom.', 'A document allowance has neither reason nor code.', 'Add the reason as text or code.'],
  'BR-CO-22': ['Poplatok na doklade nemá dôvod ani jeho kód.', 'Doplňte dôvod poplatku textom alebo kódom.', 'A document charge has neither reason nor code.', 'Add the reason as text or code.'],
  'BR-CO-23': ['Zľava na riadku nemá dôvod ani jeho kód.', 'Doplňte dôvod zľavy textom alebo kódom.', 'A line allowance has neither reason nor code.', 'Add the reason as text or code.'],
  'BR-CO-24': ['Poplatok na riadku nemá dôvod ani jeho kód.', 'Doplňte dôvod poplatku textom alebo kódom.', 'A line charge has neither reason nor code.', 'Add the reason as text or code.'],
  'BR-CO-26': ['Dodávateľ nemá žiadny identifikátor.', 'Doplňte IČ DPH, IČO alebo iný identifikátor dodávateľa.', 'The seller has no identifier.', 'Add a VAT identifier, a registration number or another seller identifier.'],
  'BR-B-01': ['Rozdelená platba je možná len na talianskych faktúrach.', 'Kategóriu B použite len pri dodávateľovi aj odberateľovi v Taliansku.', 'Split payment is for Italian invoices only.', 'Use category B only when all parties are in Italy.'],
  'BR-B-02': ['Rozdelená platba a základná sadzba sú na jednej faktúre.', 'Kategórie B a S nepoužívajte na tej istej faktúre.', 'Split payment and standard rate on one invoice.', 'Do not use categories B and S on the same invoice.'],
  'BR-IC-11': ['Pri dodaní do iného štátu EÚ chýba dátum dodania alebo obdobie.', 'Doplňte skutočný dátum dodania alebo obdobie fakturácie.', 'An intra-community supply has no delivery date or period.', 'Add the actual delivery date or the invoicing period.'],
  'BR-IC-12': ['Pri dodaní do iného štátu EÚ chýba krajina dodania.', 'Doplňte kód krajiny miesta dodania.', 'An intra-community supply has no delivery country.', 'Add the country code of the delivery address.'],
  'BR-O-11': ['Pri plnení mimo predmetu dane je v rozpise aj iná kategória.', 'Faktúra s kategóriou O nesmie mať iné kategórie DPH.', 'A not-subject-to-VAT invoice has other VAT categories in its breakdown.', 'An invoice with category O may not have other VAT categories.'],
  'BR-O-12': ['Pri plnení mimo predmetu dane má riadok inú kategóriu.', 'Všetky riadky musia mať kategóriu O.', 'A not-subject-to-VAT invoice has a line of another category.', 'All lines must have category O.'],
  'BR-O-13': ['Pri plnení mimo predmetu dane má zľava inú kategóriu.', 'Všetky zľavy musia mať kategóriu O.', 'A not-subject-to-VAT invoice has an allowance of another category.', 'All allowances must have category O.'],
  'UBL-CR-002': ['Verzia UBL nie je 2.1.', 'Uveďte UBLVersionID 2.1 alebo ho vynechajte.', 'The UBL version is not 2.1.', 'Give UBLVersionID 2.1 or leave it out.'],
  'UBL-SR-07': ['Odkaz na predchádzajúcu faktúru nemá jej číslo.', 'Doplňte InvoiceDocumentReference/ID.', 'A preceding invoice reference has no number.', 'Add InvoiceDocumentReference/ID.'],
  'UBL-SR-19': ['Príjemca platby má viac mien alebo sa volá ako dodávateľ.', 'Uveďte jedno meno príjemcu platby odlišné od dodávateľa, inak príjemcu vynechajte.', 'The payee has several names or the seller\'s name.', 'Give one payee name different from the seller, or leave the payee out.'],
  'UBL-SR-20': ['Príjemca platby má viac identifikátorov alebo sa volá ako dodávateľ.', 'Ponechajte jeden identifikátor a príjemcu uveďte, len keď je iný ako dodávateľ.', 'The payee has several identifiers or is the seller.', 'Keep one identifier, and give a payee only when it differs from the seller.'],
  'UBL-SR-21': ['Príjemca platby má viac registračných čísel alebo sa volá ako dodávateľ.', 'Ponechajte jedno registračné číslo a príjemcu uveďte, len keď je iný ako dodávateľ.', 'The payee has several registration numbers or is the seller.', 'Keep one registration number, and give a payee only when it differs from the seller.'],
  'UBL-SR-43': ['Priložený doklad má schému identifikátora bez kódu typu 130.', 'Schému (schemeID) uvádzajte len pri objednávateľskom označení s kódom typu 130 (pri dobropise aj 50).', 'An attached document has an identifier scheme without type code 130.', 'Give a schemeID only with document type code 130 (or 50 on a credit note).'],
  'UBL-SR-48': ['Riadok musí mať práve jednu kategóriu DPH.', 'Ponechajte pri položke jednu ClassifiedTaxCategory.', 'A line must have exactly one VAT category.', 'Keep one ClassifiedTaxCategory on the item.'],
  'UBL-SR-53': ['Daňová registrácia nemá identifikátor alebo schému dane.', 'Doplňte CompanyID aj TaxScheme/ID (napríklad VAT).', 'A tax registration lacks its identifier or tax scheme.', 'Add both CompanyID and TaxScheme/ID (e.g. VAT).'],
  'UBL-DT-06': ['Príloha nemá typ obsahu.', 'Doplňte atribút mimeCode, napríklad application/pdf.', 'An attachment has no content type.', 'Add the mimeCode attribute, e.g. application/pdf.'],
  'UBL-DT-07': ['Príloha nemá názov súboru.', 'Doplňte atribút filename.', 'An attachment has no file name.', 'Add the filename attribute.'],
  'UBL-DT-18': ['Atribút name sa používa mimo kódu spôsobu úhrady.', 'Atribút name ponechajte len pri PaymentMeansCode.', 'The name attribute is used outside the payment means code.', 'Keep the name attribute on PaymentMeansCode only.'],
  idAleboGlobalne: ['Strana má interný aj globálny identifikátor naraz.', 'Ponechajte buď ID, alebo GlobalID.', 'A party has both an internal and a global identifier.', 'Keep either ID or GlobalID.'],
  kontakt: ['Kontakt má meno osoby aj názov oddelenia.', 'Uveďte len jedno z nich.', 'A contact has both a person name and a department name.', 'Give only one of them.'],
  'CII-SR-046': ['Globálny identifikátor položky nemá schému.', 'Doplňte atribút schemeID, napríklad 0160 pre GTIN.', 'The global item identifier has no scheme.', 'Add the schemeID attribute, e.g. 0160 for GTIN.'],
  'CII-SR-119': ['Zľava z hrubej ceny nemá sumu alebo je poplatkom.', 'Pri hrubej cene uveďte len zľavu (ChargeIndicator false) aj so sumou.', 'A gross price adjustment lacks its amount or is a charge.', 'On the gross price give only an allowance (ChargeIndicator false) with its amount.'],
  'CII-SR-463': ['Zľave alebo poplatku chýba príznak.', 'Doplňte ChargeIndicator (true pre poplatok, false pre zľavu).', 'An allowance or charge has no indicator.', 'Add ChargeIndicator (true for a charge, false for an allowance).'],
  'CII-SR-462': ['Rozpis DPH má rôzne kódy dátumu dane.', 'Použite vo všetkých sadzbách ten istý DueDateTypeCode.', 'The VAT breakdown has different tax point date codes.', 'Use the same DueDateTypeCode for all rates.'],
  'CII-SR-470': ['Pri platbe prevodom chýba číslo účtu.', 'Pri kóde 30 alebo 58 doplňte IBAN alebo číslo účtu príjemcu.', 'A credit transfer has no account number.', "With code 30 or 58, add the payee's IBAN or account number."],
  'CII-SR-467': ['Spôsoby úhrady majú rôzne kódy.', 'Všetky spôsoby úhrady musia mať ten istý kód.', 'The payment means have different codes.', 'All payment means must have the same code.'],
  'CII-SR-468': ['Spôsoby úhrady majú rôzny popis.', 'Všetky spôsoby úhrady musia mať ten istý popis.', 'The payment means have different texts.', 'All payment means must have the same text.'],
  'CII-DT-033': ['Množstvo má jednotku, hoci riadky ju nemajú.', 'Doplňte mernú jednotku fakturovaného množstva na riadkoch.', 'A quantity has a unit while the lines have none.', 'Add the unit of the invoiced quantity on the lines.'],
  'CII-DT-037': ['Daň nie je DPH.', 'Ako typ dane uveďte VAT.', 'The tax is not VAT.', 'Give VAT as the tax type.'],
  'CII-DT-097': ['Dátum nie je vo formáte RRRRMMDD.', 'Zapíšte dátum ako 8 číslic, napríklad 20260105.', 'A date is not in the YYYYMMDD format.', 'Write the date as 8 digits, e.g. 20260105.'],
  kontrolnaCislica: ['Identifikátor {h} nemá platný tvar alebo kontrolnú číslicu.', 'Skontrolujte identifikátor a jeho schému (schemeID); najčastejšie ide o preklep.', 'Identifier {h} has an invalid form or check digit.', 'Check the identifier and its scheme (schemeID); a typo is the usual cause.'],
  kategoriaOslobodenia: ['Kód dôvodu oslobodenia {h} nepatrí ku kategórii DPH.', 'Zosúlaďte kód VATEX s kategóriou DPH (napríklad VATEX-EU-IC s K, VATEX-EU-AE s AE).', 'Exemption reason code {h} does not fit the VAT category.', 'Match the VATEX code with the VAT category (e.g. VATEX-EU-IC with K, VATEX-EU-AE with AE).'],
  'PEPPOL-EN16931-R001': ['Chýba identifikátor obchodného procesu.', 'Doplňte ProfileID, napríklad urn:fdc:peppol.eu:2017:poacc:billing:01:1.0.', 'The business process identifier is missing.', 'Add the ProfileID, e.g. urn:fdc:peppol.eu:2017:poacc:billing:01:1.0.'],
  'PEPPOL-EN16931-R002': ['Faktúra má viac poznámok.', 'Zlúčte poznámky do jednej (viac je dovolené len medzi nemeckými firmami).', 'The invoice has more than one note.', 'Merge the notes into one (several are allowed between German companies only).'],
  'PEPPOL-EN16931-R003': ['Chýba referencia odberateľa aj číslo objednávky.', 'Doplňte BuyerReference alebo číslo objednávky.', 'Neither a buyer reference nor an order number is given.', 'Add a BuyerReference or the order number.'],
  'PEPPOL-EN16931-R004': ['CustomizationID faktúry neuvádza Peppol BIS Billing 3.0.', 'CustomizationID musí začínať urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0.', 'The invoice\'s CustomizationID does not name Peppol BIS Billing 3.0.', 'CustomizationID must start with urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0.'],
  'PEPPOL-EN16931-R005': ['Mena DPH je rovnaká ako mena faktúry.', 'Menu DPH uveďte, len keď sa líši od meny faktúry.', 'The VAT currency equals the invoice currency.', 'Give a VAT currency only when it differs from the invoice currency.'],
  'PEPPOL-EN16931-R007': ['Identifikátor obchodného procesu má nesprávny tvar.', 'Použite tvar urn:fdc:peppol.eu:2017:poacc:billing:NN:1.0.', 'The business process identifier has the wrong form.', 'Use the form urn:fdc:peppol.eu:2017:poacc:billing:NN:1.0.'],
  'PEPPOL-EN16931-R008': ['Prvok {h} je prázdny.', 'Prázdne prvky vynechajte.', 'Element {h} is empty.', 'Leave empty elements out.'],
  'PEPPOL-EN16931-R010': ['Chýba elektronická adresa odberateľa.', 'Doplňte EndpointID odberateľa (napríklad DIČ so schémou 0245).', "The buyer's electronic address is missing.", "Add the buyer's EndpointID (e.g. the Slovak tax number with scheme 0245)."],
  'PEPPOL-EN16931-R020': ['Chýba elektronická adresa dodávateľa.', 'Doplňte EndpointID dodávateľa (napríklad DIČ so schémou 0245).', "The seller's electronic address is missing.", "Add the seller's EndpointID (e.g. the Slovak tax number with scheme 0245)."],
  'PEPPOL-EN16931-R040': ['Suma zľavy alebo poplatku nezodpovedá základu a percentu.', 'Suma = základ × percento / 100.', 'An allowance or charge amount does not match base and percentage.', 'Amount = base × percentage / 100.'],
  'PEPPOL-EN16931-R041': ['Pri percente zľavy alebo poplatku chýba základ.', 'Doplňte BaseAmount alebo vynechajte percento.', 'A percentage is given without its base amount.', 'Add the BaseAmount or leave the percentage out.'],
  'PEPPOL-EN16931-R042': ['Pri základe zľavy alebo poplatku chýba percento.', 'Doplňte MultiplierFactorNumeric alebo vynechajte základ.', 'A base amount is given without its percentage.', 'Add the MultiplierFactorNumeric or leave the base out.'],
  'PEPPOL-EN16931-R043': ['Príznak zľavy alebo poplatku nie je true ani false.', 'Zapíšte ChargeIndicator ako true alebo false.', 'The allowance/charge indicator is neither true nor false.', 'Write ChargeIndicator as true or false.'],
  'PEPPOL-EN16931-R044': ['Pri cene položky je poplatok.', 'Pri cene je dovolená len zľava (ChargeIndicator false).', 'The item price carries a charge.', 'Only an allowance (ChargeIndicator false) is allowed on the price.'],
  'PEPPOL-EN16931-R046': ['Čistá cena nie je hrubá cena mínus zľava.', 'Čistá cena = hrubá cena − zľava z ceny.', 'The net price is not the gross price minus the allowance.', 'Net price = gross price − price allowance.'],
  'PEPPOL-EN16931-R051': ['Suma je v inej mene ({h}) ako faktúra.', 'Všetky sumy okrem DPH v mene DPH uveďte v mene faktúry.', 'An amount is in another currency ({h}) than the invoice.', 'Give all amounts except the VAT total in VAT currency in the invoice currency.'],
  'PEPPOL-EN16931-R053': ['Faktúra nemá práve jeden súhrn DPH s rozpisom.', 'Uveďte jeden TaxTotal s rozpisom sadzieb.', 'The invoice does not have exactly one VAT total with a breakdown.', 'Give one TaxTotal with the breakdown by rate.'],
  'PEPPOL-EN16931-R054': ['Súhrn DPH bez rozpisu nezodpovedá mene DPH.', 'Súhrn DPH bez rozpisu uveďte práve vtedy, keď je uvedená mena DPH.', 'The VAT total without breakdown does not match the VAT currency.', 'Give a VAT total without breakdown exactly when a VAT currency is given.'],
  'PEPPOL-EN16931-R055': ['DPH v mene faktúry a v mene DPH má opačné znamienko.', 'Obe sumy DPH musia mať rovnaké znamienko.', 'The VAT totals in the two currencies have opposite signs.', 'Both VAT totals must have the same sign.'],
  'PEPPOL-EN16931-R061': ['Pri inkase chýba číslo mandátu.', 'Doplňte PaymentMandate/ID.', 'A direct debit has no mandate reference.', 'Add PaymentMandate/ID.'],
  'PEPPOL-EN16931-R080': ['Dobropis má viac odkazov na projekt.', 'Ponechajte jeden odkaz s kódom 50.', 'The credit note has more than one project reference.', 'Keep one reference with code 50.'],
  'PEPPOL-EN16931-R100': ['Riadok má viac odkazov na objekt.', 'Ponechajte jeden DocumentReference.', 'A line has more than one object reference.', 'Keep one DocumentReference.'],
  'PEPPOL-EN16931-R101': ['Odkaz na riadku nie je objekt faktúry.', 'Odkaz na riadku musí mať kód typu 130.', 'A line reference is not an invoiced object.', 'A line reference must have document type code 130.'],
  'PEPPOL-EN16931-R110': ['Obdobie riadku začína pred obdobím faktúry.', 'Posuňte začiatok obdobia riadku do obdobia faktúry.', 'A line period starts before the invoice period.', 'Move the line period start into the invoice period.'],
  'PEPPOL-EN16931-R111': ['Obdobie riadku končí po období faktúry.', 'Posuňte koniec obdobia riadku do obdobia faktúry.', 'A line period ends after the invoice period.', 'Move the line period end into the invoice period.'],
  'PEPPOL-EN16931-R120': ['Suma riadku nezodpovedá množstvu a cene.', 'Suma riadku = množstvo × cena / základné množstvo + poplatky − zľavy (odchýlka najviac 0,02).', 'The line amount does not match quantity and price.', 'Line amount = quantity × price / base quantity + charges − allowances (within 0.02).'],
  'PEPPOL-EN16931-R121': ['Základné množstvo ceny nie je kladné.', 'Uveďte BaseQuantity väčšie ako 0.', 'The price base quantity is not positive.', 'Give a BaseQuantity greater than 0.'],
  'PEPPOL-EN16931-R130': ['Jednotka základného množstva ceny ({h}) sa líši od jednotky množstva.', 'Použite pri cene tú istú mernú jednotku ako pri množstve.', 'The price base quantity unit ({h}) differs from the quantity unit.', 'Use the same unit on the price as on the quantity.'],
  'PEPPOL-EN16931-P0100': ['Typ faktúry {h} nie je v procese 01 dovolený.', 'Použite kód typu faktúry dovolený v Peppol BIS (napríklad 380).', 'Invoice type {h} is not allowed in process 01.', 'Use an invoice type code allowed in Peppol BIS (e.g. 380).'],
  'PEPPOL-EN16931-P0101': ['Typ dobropisu {h} nie je v procese 01 dovolený.', 'Použite kód typu dobropisu dovolený v Peppol BIS (napríklad 381).', 'Credit note type {h} is not allowed in process 01.', 'Use a credit note type code allowed in Peppol BIS (e.g. 381).'],
  'PEPPOL-EN16931-P0112': ['Typ faktúry {h} je dovolený len medzi nemeckými firmami.', 'Použite iný kód typu faktúry, napríklad 380.', 'Invoice type {h} is allowed between German companies only.', 'Use another invoice type code, e.g. 380.'],
  'PEPPOL-EN16931-F001': ['Dátum {h} nie je platný dátum RRRR-MM-DD.', 'Zapíšte dátum ako RRRR-MM-DD bez času a časového pásma.', 'Date {h} is not a valid YYYY-MM-DD date.', 'Write the date as YYYY-MM-DD without time or time zone.'],
  'SE-R-003': ['Švédske registračné číslo {h} nie je číslo.', 'Uveďte organizačné číslo len číslicami.', 'Swedish registration number {h} is not numeric.', 'Give the organisation number in digits only.'],
  'SE-R-004': ['Švédske registračné číslo {h} nemá 10 znakov.', 'Organizačné číslo má 10 číslic.', 'Swedish registration number {h} does not have 10 characters.', 'An organisation number has 10 digits.'],
  slovenskyUdaj: ['Chýba údaj, ktorý slovenská faktúra musí obsahovať: {pojem} ({h}).', 'Doplňte údaj; od roku 2027 ho vyžadujú slovenské národné pravidlá (§ 74 ods. 1 zákona o DPH).', 'A detail a Slovak invoice must contain is missing: {pojem} ({h}).', 'Add it; the Slovak national rules require it from 2027 (VAT Act § 74(1)).'],
  'SK-13': ['V rozpise DPH chýba sadzba dane.', 'Uveďte sadzbu v percentách pri každej kategórii okrem O (§ 74 ods. 1 písm. i zákona o DPH).', 'The VAT breakdown lacks the VAT rate.', 'State the rate in percent for every category except O (VAT Act § 74(1)(i)).'],
  'SK-14': ['Pri oslobodení od dane chýba jeho dôvod.', 'Pri kategóriách E, G, O, K a AE uveďte dôvod oslobodenia textom alebo kódom VATEX (§ 74 ods. 1 písm. j zákona o DPH).', 'The reason for the VAT exemption is missing.', 'For categories E, G, O, K and AE give the exemption reason as text or VATEX code (VAT Act § 74(1)(j)).'],
  nemeckyUdaj: ['Pri faktúre medzi nemeckými firmami chýba {h}.', 'Doplňte údaj; nemecké národné pravidlo ho vyžaduje.', 'An invoice between German companies lacks {h}.', 'Add it; the German national rule requires it.'],
  inyPlatobnyPostup: ['Spôsob úhrady obsahuje údaje iného spôsobu ({h}).', 'Ponechajte len údaje zvoleného spôsobu úhrady.', 'The payment means carries details of another one ({h}).', 'Keep only the details of the chosen payment means.'],
  'DE-R-016': ['Pri nemeckej faktúre s DPH chýba IČ DPH dodávateľa aj daňový zástupca.', 'Doplňte IČ DPH alebo daňové číslo dodávateľa, prípadne daňového zástupcu.', 'A German invoice with VAT lacks both the seller VAT identifier and a tax representative.', "Add the seller's VAT identifier or tax number, or a tax representative."],
  'DE-R-017': ['Typ dokladu {h} sa medzi nemeckými firmami nepoužíva.', 'Použite typ 326, 380, 384, 389, 381, 875, 876 alebo 877.', 'Document type {h} is not used between German companies.', 'Use type 326, 380, 384, 389, 381, 875, 876 or 877.'],
  'DE-R-022': ['Dve prílohy majú rovnaký názov súboru {h}.', 'Dajte každej prílohe iný názov súboru.', 'Two attachments have the same file name {h}.', 'Give each attachment its own file name.'],
  'DE-R-026': ['Opravná faktúra neodkazuje na pôvodnú faktúru.', 'Pri type 384 doplňte odkaz na predchádzajúcu faktúru.', 'A corrected invoice does not refer to the original.', 'With type 384, add the preceding invoice reference.'],
  'DE-R-027': ['Telefónne číslo kontaktu „{h}“ nemá aspoň tri číslice.', 'Uveďte úplné telefónne číslo.', 'The contact telephone "{h}" has fewer than three digits.', 'Give the full telephone number.'],
  'DE-R-028': ['E-mailová adresa kontaktu „{h}“ nemá platný tvar.', 'Uveďte e-mailovú adresu v tvare meno@domena.sk.', 'The contact e-mail "{h}" is not a valid address.', 'Give the e-mail address as name@domain.com.'],
  'DE-R-030': ['Pri inkase chýba identifikátor veriteľa SEPA.', 'Doplňte identifikátor dodávateľa alebo príjemcu so schémou SEPA.', 'A direct debit lacks the SEPA creditor identifier.', 'Add the seller or payee identifier with scheme SEPA.'],
  'NO-R-001': ['Nórske IČ DPH dodávateľa {h} nemá tvar NO + 9 číslic + MVA alebo má zlú kontrolnú číslicu.', 'Uveďte IČ DPH v tvare NO123456789MVA.', 'The Norwegian seller VAT identifier {h} is not NO + 9 digits + MVA or has a wrong check digit.', 'Give the VAT identifier as NO123456789MVA.'],
  'NO-R-002': ['Nórsky dodávateľ neuvádza zápis v registri podnikov.', 'Doplňte daňovú schému TAX s hodnotou Foretaksregisteret.', 'The Norwegian seller does not state its business register entry.', 'Add tax scheme TAX with the value Foretaksregisteret.'],
  'SE-R-001': ['Švédske IČ DPH {h} nemá 14 znakov.', 'Uveďte IČ DPH v tvare SE + 10 číslic + 01.', 'The Swedish VAT identifier {h} does not have 14 characters.', 'Give the VAT identifier as SE + 10 digits + 01.'],
  'SE-R-002': ['Švédske IČ DPH {h} nemá po predpone len číslice.', 'Za predponou SE uveďte 12 číslic.', 'The Swedish VAT identifier {h} is not numeric after the prefix.', 'Give 12 digits after the SE prefix.'],
  'SE-R-005': ['Švédsky dodávateľ má namiesto „Godkänd för F-skatt“ text {h}.', 'Ako daňovú registráciu mimo DPH uveďte presne Godkänd för F-skatt.', 'The Swedish seller states {h} instead of "Godkänd för F-skatt".', 'State exactly Godkänd för F-skatt as the non-VAT tax registration.'],
  'SE-R-006': ['Sadzba {h} nie je švédska sadzba DPH.', 'Pri kategórii S použite 25, 12 alebo 6 %.', 'Rate {h} is not a Swedish VAT rate.', 'Use 25, 12 or 6 % with category S.'],
  'SE-R-007': ['Číslo účtu PlusGiro {h} nie je číslo.', 'Uveďte účet PlusGiro len číslicami.', 'PlusGiro account {h} is not numeric.', 'Give the PlusGiro account in digits only.'],
  'SE-R-008': ['Číslo účtu Bankgiro {h} nie je číslo.', 'Uveďte účet Bankgiro len číslicami.', 'Bankgiro account {h} is not numeric.', 'Give the Bankgiro account in digits only.'],
  'SE-R-009': ['Číslo účtu Bankgiro {h} nemá 7 alebo 8 číslic.', 'Skontrolujte číslo účtu Bankgiro.', 'Bankgiro account {h} does not have 7 or 8 digits.', 'Check the Bankgiro account number.'],
  'SE-R-010': ['Číslo účtu PlusGiro {h} nemá 2 až 8 číslic.', 'Skontrolujte číslo účtu PlusGiro.', 'PlusGiro account {h} does not have 2 to 8 digits.', 'Check the PlusGiro account number.'],
  'SE-R-011': ['Švédsky dodávateľ používa spôsob úhrady {h}, ktorý sa vo Švédsku nepoužíva.', 'Pre PlusGiro a Bankgiro použite kód 30.', 'The Swedish seller uses payment means {h}, which is not used in Sweden.', 'Use code 30 for PlusGiro and Bankgiro.'],
  'SE-R-012': ['Medzi švédskymi firmami sa nepoužíva spôsob úhrady 31.', 'Použite kód 30 (alebo 58 pre SEPA).', 'Payment means 31 is not used between Swedish companies.', 'Use code 30 (or 58 for SEPA).'],
  'NL-R-001': ['Holandský dobropis neodkazuje na pôvodnú faktúru.', 'Doplňte odkaz na faktúru, ktorú dobropis opravuje.', 'The Dutch credit note does not refer to the invoice it corrects.', 'Add the reference to the corrected invoice.'],
  'NL-R-002': ['V holandskej adrese dodávateľa chýba ulica, mesto alebo PSČ.', 'Doplňte ulicu, mesto aj PSČ.', 'The Dutch seller address lacks street, city or post code.', 'Add street, city and post code.'],
  'NL-R-003': ['Registračné číslo holandského dodávateľa nemá schému 0106 (KvK) ani 0190 (OIN).', 'Doplňte číslo so schémou 0106 alebo 0190.', 'The Dutch seller registration number has neither scheme 0106 (KvK) nor 0190 (OIN).', 'Add the number with scheme 0106 or 0190.'],
  'NL-R-004': ['V holandskej adrese odberateľa chýba ulica, mesto alebo PSČ.', 'Doplňte ulicu, mesto aj PSČ.', 'The Dutch buyer address lacks street, city or post code.', 'Add street, city and post code.'],
  'NL-R-005': ['Registračné číslo holandského odberateľa nemá schému 0106 (KvK) ani 0190 (OIN).', 'Doplňte číslo so schémou 0106 alebo 0190.', 'The Dutch buyer registration number has neither scheme 0106 (KvK) nor 0190 (OIN).', 'Add the number with scheme 0106 or 0190.'],
  'NL-R-006': ['V holandskej adrese daňového zástupcu chýba ulica, mesto alebo PSČ.', 'Doplňte ulicu, mesto aj PSČ.', 'The Dutch tax representative address lacks street, city or post code.', 'Add street, city and post code.'],
  'NL-R-007': ['Holandská faktúra na úhradu nemá spôsob úhrady.', 'Doplňte spôsob úhrady.', 'A Dutch invoice with an amount due has no payment means.', 'Add the payment means.'],
  'NL-R-008': ['Spôsob úhrady {h} sa medzi holandskými firmami nepoužíva.', 'Použite kód 30, 48, 49, 57, 58 alebo 59.', 'Payment means {h} is not used between Dutch companies.', 'Use code 30, 48, 49, 57, 58 or 59.'],
  'NL-R-009': ['Odkaz na riadok objednávky bez čísla objednávky.', 'Doplňte číslo objednávky (OrderReference).', 'An order line reference without an order number.', 'Add the order number (OrderReference).'],
  'BR-O-14': ['Pri plnení mimo predmetu dane má poplatok inú kategóriu.', 'Všetky poplatky musia mať kategóriu O.', 'A not-subject-to-VAT invoice has a charge of another category.', 'All charges must have category O.'],
};

const KATEGORIE: Record<string, readonly [string, string]> = {
  S: ['základná alebo znížená sadzba (S)', 'standard rate (S)'],
  Z: ['nulová sadzba (Z)', 'zero rated (Z)'],
  E: ['oslobodené od dane (E)', 'exempt from VAT (E)'],
  AE: ['prenesenie daňovej povinnosti (AE)', 'reverse charge (AE)'],
  IC: ['dodanie do iného štátu EÚ (K)', 'intra-community supply (K)'],
  G: ['vývoz mimo EÚ (G)', 'export outside the EU (G)'],
  O: ['mimo predmetu dane (O)', 'not subject to VAT (O)'],
  AF: ['IGIC Kanárske ostrovy (L)', 'Canary Islands IGIC (L)'],
  AG: ['IPSI Ceuta a Melilla (M)', 'Ceuta and Melilla IPSI (M)'],
};

const SADZBA_POZIADAVKA: Record<string, readonly [string, string]> = {
  S: ['väčšia ako 0', 'greater than 0'],
  O: ['neuvedená', 'absent'],
  AF: ['0 alebo viac', '0 or more'],
  AG: ['0 alebo viac', '0 or more'],
};

// Category rules by number, filled with the category: {k} its name, {p} what its rate must be.
const KATEGORIOVE: Record<string, Texty> = {
  '01': ['Kategória DPH {k} nemá v rozpise DPH správny počet záznamov.', 'Keď riadky, zľavy alebo poplatky používajú kategóriu {k}, rozpis DPH ju musí obsahovať (a naopak).', 'VAT category {k} is missing from the breakdown or given too often.', 'When lines, allowances or charges use category {k}, the VAT breakdown must hold it (and vice versa).'],
  '02': ['Riadok s kategóriou DPH {k}, ale chýbajú potrebné identifikátory DPH.', 'Doplňte IČ DPH dodávateľa (alebo daňového zástupcu), pri AE a K aj odberateľa; pri O ho neuvádzajte.', 'A line uses VAT category {k} without the VAT identifiers it needs.', "Add the seller's (or tax representative's) VAT identifier, for AE and K also the buyer's; for O leave them out."],
  '03': ['Zľava s kategóriou DPH {k}, ale chýbajú potrebné identifikátory DPH.', 'Doplňte IČ DPH dodávateľa (alebo daňového zástupcu), pri AE a K aj odberateľa; pri O ho neuvádzajte.', 'An allowance uses VAT category {k} without the VAT identifiers it needs.', "Add the seller's (or tax representative's) VAT identifier, for AE and K also the buyer's; for O leave them out."],
  '04': ['Poplatok s kategóriou DPH {k}, ale chýbajú potrebné identifikátory DPH.', 'Doplňte IČ DPH dodávateľa (alebo daňového zástupcu), pri AE a K aj odberateľa; pri O ho neuvádzajte.', 'A charge uses VAT category {k} without the VAT identifiers it needs.', "Add the seller's (or tax representative's) VAT identifier, for AE and K also the buyer's; for O leave them out."],
  '05': ['Sadzba na riadku s kategóriou {k} je nesprávna.', 'Sadzba pri kategórii {k} má byť {p}.', 'The rate of a line in category {k} is wrong.', 'The rate of category {k} must be {p}.'],
  '06': ['Sadzba zľavy s kategóriou {k} je nesprávna.', 'Sadzba pri kategórii {k} má byť {p}.', 'The rate of an allowance in category {k} is wrong.', 'The rate of category {k} must be {p}.'],
  '07': ['Sadzba poplatku s kategóriou {k} je nesprávna.', 'Sadzba pri kategórii {k} má byť {p}.', 'The rate of a charge in category {k} is wrong.', 'The rate of category {k} must be {p}.'],
  '08': ['Základ dane pre kategóriu {k} nesedí s riadkami, zľavami a poplatkami.', 'Základ = súčet riadkov tejto kategórie (a sadzby) + poplatky − zľavy.', 'The taxable amount of category {k} does not match lines, allowances and charges.', 'Base = lines of this category (and rate) + charges − allowances.'],
  '09': ['DPH pre kategóriu {k} má nesprávnu výšku.', 'Pri sadzbe je DPH = základ × sadzba / 100; pri kategóriách bez dane je DPH 0.', 'The VAT of category {k} has the wrong amount.', 'With a rate, VAT = base × rate / 100; categories without tax have VAT 0.'],
  '10': ['Dôvod oslobodenia pri kategórii {k} chýba alebo tam nepatrí.', 'Pri E, AE, K, G a O uveďte dôvod oslobodenia (text alebo kód VATEX); pri S, Z, L a M ho neuvádzajte.', 'The exemption reason of category {k} is missing or out of place.', 'For E, AE, K, G and O give an exemption reason (text or VATEX code); for S, Z, L and M leave it out.'],
};

// Families filled with the offending value.
const RODINY: Record<string, Texty> = {
  nepouzity: ['Prvok {h} sa v EN 16931 nepoužíva.', 'Prvok vynechajte; príjemca ho nemusí spracovať.', 'Element {h} is not used in EN 16931.', 'Leave the element out; the recipient need not process it.'],
  jedenRaz: ['Prvok {h} sa tu smie vyskytnúť najviac raz.', 'Ponechajte jeden výskyt a ostatné zlúčte alebo vynechajte.', 'Element {h} may occur only once here.', 'Keep one occurrence and merge or drop the others.'],
  nepouzityAtribut: ['Atribút {h} sa v EN 16931 nepoužíva.', 'Atribút vynechajte.', 'Attribute {h} is not used in EN 16931.', 'Leave the attribute out.'],
  ciselnik: ['Kód „{h}“ nie je v povolenom číselníku.', 'Použite kód z príslušného číselníka ({pojem}); skontrolujte preklepy a veľké písmená.', 'Code "{h}" is not in the allowed code list.', 'Use a code of the list for {pojem}; check for typos and letter case.'],
  desatinne: ['Suma {h} má viac ako dve desatinné miesta.', 'Zaokrúhlite sumu na centy.', 'Amount {h} has more than two decimals.', 'Round the amount to cents.'],
};

export interface TextNalezu {
  sprava: string;
  rada: string;
}

/** Message and hint of a finding in the given language. */
export function textNalezu(n: Nalez, jazyk: JazykSpravy): TextNalezu {
  const i = jazyk === 'sk' ? 0 : 2;
  let t = PRAVIDLOVE[n.sprava] ?? RODINY[n.sprava];
  let k = '';
  let p = '';
  const m = /^BR-(S|Z|E|AE|IC|G|O|AF|AG)-(0[1-9]|10)$/.exec(n.sprava);
  if (!t && m) {
    t = KATEGORIOVE[m[2]!];
    k = KATEGORIE[m[1]!]![i / 2]!;
    p = (SADZBA_POZIADAVKA[m[1]!] ?? ['0', '0'])[i / 2]!;
  }
  if (!t) return jazyk === 'sk' ? { sprava: `Pravidlo ${n.kod} nie je splnené.`, rada: '' } : { sprava: `Rule ${n.kod} is not met.`, rada: '' };
  const vypln = (s: string) =>
    s.replace(/\{k\}/g, k).replace(/\{p\}/g, p).replace(/\{h\}/g, n.hodnota ?? '').replace(/\{pojem\}/g, n.pojem ?? '');
  return { sprava: vypln(t[i]!), rada: vypln(t[i + 1]!) };
}

/** Message ids that have their own texts (for the test that every implemented rule has words). */
export function maSpravu(id: string): boolean {
  return id in PRAVIDLOVE || id in RODINY || /^BR-(S|Z|E|AE|IC|G|O|AF|AG)-(0[1-9]|10)$/.test(id);
}
