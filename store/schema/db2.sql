PRAGMA application_id = 1516589908;
PRAGMA user_version = 2;

-- The shipped database: tables, indexes, the saved queries as views and the trigger that lets
-- OTime be written through. The program creates none of these; the build runs this file once.
--
-- Declared types name the original engine's types; the checks refuse what a wrong conversion
-- would slip in:
--   LONG, YESNO, CURRENCY  integer (money in ten-thousandths: $1.00 = 10000; YESNO 0 or 1)
--   DOUBLE                 real or integer
--   DATETIME               text 'YYYY-MM-DD' or 'YYYY-MM-DD HH:MM:SS', a real calendar date
--   TEXT                   compared and sorted without regard to case
--   BLOB                   bytes
-- Amounts, counts, hours and rates default to 0, so sums over them never turn Null.
-- There are no foreign keys: owners are deleted and their rows stay.

CREATE TABLE Customers (
  CustomerID       INTEGER PRIMARY KEY AUTOINCREMENT,
  ContactFirstName TEXT COLLATE NOCASE,
  ContactLastName  TEXT COLLATE NOCASE,
  BillingAddress   TEXT COLLATE NOCASE,
  City             TEXT COLLATE NOCASE,
  StateOrProvince  TEXT COLLATE NOCASE,
  PostalCode       TEXT COLLATE NOCASE,
  PhoneNumber      TEXT COLLATE NOCASE,
  CompanyName      TEXT COLLATE NOCASE,
  AccountNum       TEXT COLLATE NOCASE
);

CREATE TABLE Vendors (
  VenderID     INTEGER PRIMARY KEY AUTOINCREMENT,
  AddDate      DATETIME CHECK (AddDate IS NULL OR (typeof(AddDate) = 'text' AND (
                 (AddDate GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'
                  AND date(AddDate, '+0 days') IS AddDate) OR
                 (AddDate GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'
                  AND datetime(AddDate, '+0 days') IS AddDate)))),
  AccountNum   TEXT COLLATE NOCASE,
  SupplierName TEXT COLLATE NOCASE,
  Address      TEXT COLLATE NOCASE,
  Phone        TEXT COLLATE NOCASE,
  Fax          TEXT COLLATE NOCASE,
  Notes        TEXT COLLATE NOCASE
);

CREATE TABLE CompanySetup (
  SetupID                   INTEGER PRIMARY KEY AUTOINCREMENT,
  CompanyName               TEXT COLLATE NOCASE,
  Address                   TEXT COLLATE NOCASE,
  PhoneNumber               TEXT COLLATE NOCASE,
  FaxNumber                 TEXT COLLATE NOCASE,
  SalesTaxRate              DOUBLE DEFAULT 0 CHECK (typeof(SalesTaxRate) IN ('real', 'integer', 'null')),
  DefaultInvoiceDescription TEXT COLLATE NOCASE,
  DefaultPaymentTerms       TEXT COLLATE NOCASE,
  Logo                      BLOB CHECK (typeof(Logo) IN ('blob', 'null')),
  FileName                  TEXT COLLATE NOCASE
);

CREATE TABLE Categories (
  CategoryID          INTEGER PRIMARY KEY AUTOINCREMENT,
  CategoryName        TEXT COLLATE NOCASE,
  CategoryDecsription TEXT COLLATE NOCASE
);

CREATE TABLE Parts (
  PartID          INTEGER PRIMARY KEY AUTOINCREMENT,
  CategoryID      LONG CHECK (typeof(CategoryID) IN ('integer', 'null')),
  PartName        TEXT COLLATE NOCASE,
  PartDescription TEXT COLLATE NOCASE,
  UnitPrice       CURRENCY DEFAULT 0 CHECK (typeof(UnitPrice) IN ('integer', 'null')),
  UnitsStock      LONG DEFAULT 0 CHECK (typeof(UnitsStock) IN ('integer', 'null')),
  PartCode        TEXT COLLATE NOCASE,
  FileName        TEXT COLLATE NOCASE,
  PartImage       BLOB CHECK (typeof(PartImage) IN ('blob', 'null'))
);

-- One row per receipt; the part's and vendor's identifying values are copies as they were.
-- The amount may hold a fraction: it is added to the whole-number stock count and rounded there.
CREATE TABLE StockTrack (
  ID              INTEGER PRIMARY KEY AUTOINCREMENT,
  PartID          LONG CHECK (typeof(PartID) IN ('integer', 'null')),
  PartCode        TEXT COLLATE NOCASE,
  PartName        TEXT COLLATE NOCASE,
  PartDescription TEXT COLLATE NOCASE,
  StockDate       DATETIME CHECK (StockDate IS NULL OR (typeof(StockDate) = 'text' AND (
                    (StockDate GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'
                     AND date(StockDate, '+0 days') IS StockDate) OR
                    (StockDate GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'
                     AND datetime(StockDate, '+0 days') IS StockDate)))),
  ReceivedAmount  DOUBLE DEFAULT 0 CHECK (typeof(ReceivedAmount) IN ('real', 'integer', 'null')),
  Vendor          TEXT COLLATE NOCASE,
  VendorAcctNum   TEXT COLLATE NOCASE
);

CREATE TABLE Employees (
  EmployeeID    INTEGER PRIMARY KEY AUTOINCREMENT,
  FullName      TEXT COLLATE NOCASE,
  Title         TEXT COLLATE NOCASE,
  Address       TEXT COLLATE NOCASE,
  ContactPhone  TEXT COLLATE NOCASE,
  BillingRate   CURRENCY DEFAULT 0 CHECK (typeof(BillingRate) IN ('integer', 'null')),
  SSNNumber     TEXT COLLATE NOCASE,
  HireDate      DATETIME CHECK (HireDate IS NULL OR (typeof(HireDate) = 'text' AND (
                  (HireDate GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'
                   AND date(HireDate, '+0 days') IS HireDate) OR
                  (HireDate GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'
                   AND datetime(HireDate, '+0 days') IS HireDate)))),
  Notes         TEXT COLLATE NOCASE,
  FileName      TEXT COLLATE NOCASE,
  Photo         BLOB CHECK (typeof(Photo) IN ('blob', 'null')),
  LastName      TEXT COLLATE NOCASE,
  "Total Hours" DOUBLE DEFAULT 0 CHECK (typeof("Total Hours") IN ('real', 'integer', 'null')),
  OTHours       DOUBLE DEFAULT 0 CHECK (typeof(OTHours) IN ('real', 'integer', 'null'))
);

-- The current week's hours, one row per employee, keyed by the employee.
CREATE TABLE EmpsTimeTable (
  EmployeeID INTEGER PRIMARY KEY,
  Mon        DOUBLE DEFAULT 0 CHECK (typeof(Mon) IN ('real', 'integer', 'null')),
  Tues       DOUBLE DEFAULT 0 CHECK (typeof(Tues) IN ('real', 'integer', 'null')),
  Wed        DOUBLE DEFAULT 0 CHECK (typeof(Wed) IN ('real', 'integer', 'null')),
  Thurs      DOUBLE DEFAULT 0 CHECK (typeof(Thurs) IN ('real', 'integer', 'null')),
  Fri        DOUBLE DEFAULT 0 CHECK (typeof(Fri) IN ('real', 'integer', 'null')),
  Sat        DOUBLE DEFAULT 0 CHECK (typeof(Sat) IN ('real', 'integer', 'null')),
  Sun        DOUBLE DEFAULT 0 CHECK (typeof(Sun) IN ('real', 'integer', 'null'))
);

-- Payroll deductions (not sales tax), one row per employee, keyed by the employee.
CREATE TABLE Tax (
  EmpID        INTEGER PRIMARY KEY,
  statetax     CURRENCY DEFAULT 0 CHECK (typeof(statetax) IN ('integer', 'null')),
  fedtax       CURRENCY DEFAULT 0 CHECK (typeof(fedtax) IN ('integer', 'null')),
  socialsec    CURRENCY DEFAULT 0 CHECK (typeof(socialsec) IN ('integer', 'null')),
  fica         CURRENCY DEFAULT 0 CHECK (typeof(fica) IN ('integer', 'null')),
  advance      CURRENCY DEFAULT 0 CHECK (typeof(advance) IN ('integer', 'null')),
  garn         CURRENCY DEFAULT 0 CHECK (typeof(garn) IN ('integer', 'null')),
  childsupport CURRENCY DEFAULT 0 CHECK (typeof(childsupport) IN ('integer', 'null')),
  exemptions   LONG DEFAULT 0 CHECK (typeof(exemptions) IN ('integer', 'null'))
);

-- Status is the order's progress, 0 to 100, empty until something writes it.
CREATE TABLE Workorders (
  WorkorderID         INTEGER PRIMARY KEY AUTOINCREMENT,
  CustomerID          LONG CHECK (typeof(CustomerID) IN ('integer', 'null')),
  EmployeeID          LONG CHECK (typeof(EmployeeID) IN ('integer', 'null')),
  DateReceived        DATETIME CHECK (DateReceived IS NULL OR (typeof(DateReceived) = 'text' AND (
                        (DateReceived GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'
                         AND date(DateReceived, '+0 days') IS DateReceived) OR
                        (DateReceived GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'
                         AND datetime(DateReceived, '+0 days') IS DateReceived)))),
  DateRequired        DATETIME CHECK (DateRequired IS NULL OR (typeof(DateRequired) = 'text' AND (
                        (DateRequired GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'
                         AND date(DateRequired, '+0 days') IS DateRequired) OR
                        (DateRequired GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'
                         AND datetime(DateRequired, '+0 days') IS DateRequired)))),
  DateFinished        DATETIME CHECK (DateFinished IS NULL OR (typeof(DateFinished) = 'text' AND (
                        (DateFinished GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'
                         AND date(DateFinished, '+0 days') IS DateFinished) OR
                        (DateFinished GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'
                         AND datetime(DateFinished, '+0 days') IS DateFinished)))),
  PurchaseOrderNumber TEXT COLLATE NOCASE,
  SerialNumber        TEXT COLLATE NOCASE,
  PaymentTerms        TEXT COLLATE NOCASE,
  SalesTaxRate        DOUBLE DEFAULT 0 CHECK (typeof(SalesTaxRate) IN ('real', 'integer', 'null')),
  ProblemDescription  TEXT COLLATE NOCASE,
  MakeAndModel        TEXT COLLATE NOCASE,
  EstimateFooter      TEXT COLLATE NOCASE,
  Status              LONG CHECK (typeof(Status) IN ('integer', 'null')) CHECK (Status BETWEEN 0 AND 100)
);

-- The index the navigation form seeks an order through.
CREATE UNIQUE INDEX PrimaryKey ON Workorders (WorkorderID);
CREATE INDEX WorkordersCustomerID ON Workorders (CustomerID);
CREATE INDEX WorkordersEmployeeID ON Workorders (EmployeeID);

-- The line amount is Quantity * UnitPrice; it is not stored.
CREATE TABLE "Workorder Parts" (
  WorkorderPartID INTEGER PRIMARY KEY AUTOINCREMENT,
  WorkorderID     LONG CHECK (typeof(WorkorderID) IN ('integer', 'null')),
  PartID          LONG CHECK (typeof(PartID) IN ('integer', 'null')),
  Quantity        LONG DEFAULT 0 CHECK (typeof(Quantity) IN ('integer', 'null')),
  UnitPrice       CURRENCY DEFAULT 0 CHECK (typeof(UnitPrice) IN ('integer', 'null'))
);
CREATE INDEX WorkorderPartsWorkorderID ON "Workorder Parts" (WorkorderID);
CREATE INDEX WorkorderPartsPartID ON "Workorder Parts" (PartID);

-- The line amount is BillableHours * BillingRate; it is not stored.
CREATE TABLE "Workorder Labor" (
  WorkorderLaborID INTEGER PRIMARY KEY AUTOINCREMENT,
  WorkorderID      LONG CHECK (typeof(WorkorderID) IN ('integer', 'null')),
  EmployeeID       LONG CHECK (typeof(EmployeeID) IN ('integer', 'null')),
  Comment          TEXT COLLATE NOCASE,
  BillableHours    DOUBLE DEFAULT 0 CHECK (typeof(BillableHours) IN ('real', 'integer', 'null')),
  BillingRate      CURRENCY DEFAULT 0 CHECK (typeof(BillingRate) IN ('integer', 'null'))
);
CREATE INDEX WorkorderLaborWorkorderID ON "Workorder Labor" (WorkorderID);
CREATE INDEX WorkorderLaborEmployeeID ON "Workorder Labor" (EmployeeID);

CREATE TABLE "Payment Methods" (
  PaymentMethodID INTEGER PRIMARY KEY AUTOINCREMENT,
  PaymentMethod   TEXT COLLATE NOCASE,
  CreditCard      YESNO DEFAULT 0 CHECK (typeof(CreditCard) IN ('integer', 'null')) CHECK (CreditCard IN (0, 1))
);

-- PaymentTime is a time of day, kept on the engine's day zero (1899-12-30 HH:MM:SS).
CREATE TABLE Payments (
  PaymentID                     INTEGER PRIMARY KEY AUTOINCREMENT,
  WorkorderID                   LONG CHECK (typeof(WorkorderID) IN ('integer', 'null')),
  PaymentMethodID               LONG CHECK (typeof(PaymentMethodID) IN ('integer', 'null')),
  CustomerName                  TEXT COLLATE NOCASE,
  PaymentTime                   DATETIME CHECK (PaymentTime IS NULL OR (typeof(PaymentTime) = 'text' AND (
                                  (PaymentTime GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'
                                   AND date(PaymentTime, '+0 days') IS PaymentTime) OR
                                  (PaymentTime GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'
                                   AND datetime(PaymentTime, '+0 days') IS PaymentTime)))),
  PaymentDate                   DATETIME CHECK (PaymentDate IS NULL OR (typeof(PaymentDate) = 'text' AND (
                                  (PaymentDate GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'
                                   AND date(PaymentDate, '+0 days') IS PaymentDate) OR
                                  (PaymentDate GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'
                                   AND datetime(PaymentDate, '+0 days') IS PaymentDate)))),
  PaymentAmount                 CURRENCY DEFAULT 0 CHECK (typeof(PaymentAmount) IN ('integer', 'null')),
  CheckNumber                   TEXT COLLATE NOCASE,
  CreditCardNumber              TEXT COLLATE NOCASE,
  CardholdersName               TEXT COLLATE NOCASE,
  CreditCardExpDate             TEXT COLLATE NOCASE,
  CreditCardAuthorizationNumber TEXT COLLATE NOCASE,
  Item                          TEXT COLLATE NOCASE
);
CREATE INDEX PaymentsWorkorderID ON Payments (WorkorderID);
CREATE INDEX PaymentsPaymentMethodID ON Payments (PaymentMethodID);

CREATE INDEX PartsCategoryID ON Parts (CategoryID);
CREATE INDEX StockTrackPartID ON StockTrack (PartID);

-- Saved queries. Every money column is whole ten-thousandths, an integer. A line amount is
-- rounded half away from zero to the cent, as the line lists show it, so an order's totals are
-- the sums of the amounts the user sees. The amounts are worked out in integer arithmetic, on
-- the decimal figures and never on a REAL's binary image; SQLite turns an integer product or sum
-- that leaves 64 bits into a REAL, and such an amount is Null, never a clamped figure. (SUM over
-- an order's lines fails with "integer overflow" instead, for lines whose total no write of the
-- program lets through.)

-- One row per order that has payments.
CREATE VIEW "Sum Of Payments Query" AS
SELECT WorkorderID,
       CAST(ROUND(TOTAL(PaymentAmount)) AS INTEGER) AS "Total Payments"
FROM Payments
WHERE WorkorderID IS NOT NULL
GROUP BY WorkorderID;

-- Each parts line's amount: the whole quantity times the unit price, rounded to the cent; 0
-- for a line without a quantity or a price.
CREATE VIEW PartsLineAmount AS
SELECT WorkorderID, CASE WHEN typeof(Amount) = 'integer' THEN Amount END AS Amount
FROM (
  SELECT WorkorderID,
         CASE WHEN Quantity IS NULL OR UnitPrice IS NULL THEN 0
              ELSE Quantity * UnitPrice / 100 * 100 +
                   CASE WHEN Quantity * UnitPrice % 100 >= 50 THEN 100
                        WHEN Quantity * UnitPrice % 100 <= -50 THEN -100 ELSE 0 END
         END AS Amount  -- integer division truncates: the half goes the way of the sign
  FROM "Workorder Parts"
);

-- Each labour line's amount, by the labour window's rule: the hours as whole hundredths (the
-- program stores them rounded to hundredths, and ROUND(hours * 100) reads a REAL that holds 2.3
-- as 2.2999... as 230) times the rate in ten-thousandths, in millionths of a dollar, rounded half
-- away from zero to the cent once: 2.3 h at $18.75 = $43.125 is $43.13. The product is taken in
-- three parts, each within 64 bits wherever the amount is: hundredths times the rate's whole
-- dollars, the hundredths' ten-thousands times the rate's fraction, and the rest, rounded. 0 for
-- a line without hours or a rate; Null for hours beyond 2^53 hundredths.
CREATE VIEW LaborLineAmount AS
SELECT WorkorderID, CASE WHEN typeof(Amount) = 'integer' THEN Amount END AS Amount
FROM (
  SELECT WorkorderID,
         CASE WHEN Hours IS NULL OR Rate IS NULL THEN 0
              WHEN H IS NOT NULL THEN
                (H * (Rate / 10000) + H / 10000 * (Rate % 10000) +
                 (H % 10000 * (Rate % 10000) + CASE WHEN (H < 0) = (Rate < 0) THEN 5000 ELSE -5000 END) / 10000)
                * 100
         END AS Amount
  FROM (
    SELECT WorkorderID, BillableHours AS Hours, BillingRate AS Rate,
           CASE WHEN ABS(BillableHours) * 100 < 9007199254740992
                THEN CAST(ROUND(BillableHours * 100) AS INTEGER) END AS H
    FROM "Workorder Labor"
  )
);

-- One row per order that has parts lines; a line counts even when its part has left the
-- catalogue. Null when a line's amount is Null.
CREATE VIEW "Parts Totals by Workorder" AS
SELECT WorkorderID,
       CASE WHEN COUNT(Amount) = COUNT(*) THEN SUM(Amount) END AS "Parts Total"
FROM PartsLineAmount
WHERE WorkorderID IS NOT NULL
GROUP BY WorkorderID;

-- One row per order that has labour lines; a line without an employee counts too. Null when a
-- line's amount is Null.
CREATE VIEW "Labor Totals by Workorder" AS
SELECT WorkorderID,
       CASE WHEN COUNT(Amount) = COUNT(*) THEN SUM(Amount) END AS "Labor Total"
FROM LaborLineAmount
WHERE WorkorderID IS NOT NULL
GROUP BY WorkorderID;

-- One row for every order: Total is the sales tax on the order amount (its parts and labour
-- lines' amounts) at the order's own rate in percent, rounded half away from zero to the cent;
-- [Grand Total] is the order amount plus that tax. The rate is taken to four decimals; amount
-- (ten-thousandths) times rate (ten-thousandths of a percent) counts hundred-millionths of a
-- cent, taken in two parts so that it stays within 64 bits wherever the tax does. Null where a
-- line, the amount, the tax or their sum cannot be held, and for a rate of 9,223,372 % or more.
-- The inner select is grouped by the order so that each order's lines are added up once.
CREATE VIEW TotalTax AS
SELECT WorkorderID,
       CASE WHEN typeof(Tax) = 'integer' THEN Tax END AS Total,
       CASE WHEN typeof(Amount + Tax) = 'integer' THEN Amount + Tax END AS "Grand Total"
FROM (
  SELECT WorkorderID, Amount,
         (Amount / 100000000 * Rate +
          (Amount % 100000000 * Rate + CASE WHEN (Amount < 0) = (Rate < 0) THEN 50000000 ELSE -50000000 END)
          / 100000000) * 100 AS Tax
  FROM (
    SELECT w.WorkorderID AS WorkorderID,
           CASE WHEN ABS(COALESCE(w.SalesTaxRate, 0)) < 9223372
                THEN CAST(ROUND(COALESCE(w.SalesTaxRate, 0) * 10000) AS INTEGER) END AS Rate,
           (SELECT CASE WHEN COUNT(p.Amount) = COUNT(*) THEN COALESCE(SUM(p.Amount), 0) END
              FROM PartsLineAmount p WHERE p.WorkorderID = w.WorkorderID) +
           (SELECT CASE WHEN COUNT(l.Amount) = COUNT(*) THEN COALESCE(SUM(l.Amount), 0) END
              FROM LaborLineAmount l WHERE l.WorkorderID = w.WorkorderID) AS Amount
    FROM Workorders w
    GROUP BY w.WorkorderID
  )
);

-- One row for every order: what is still to pay, the total due less the payments; negative
-- when the payments exceed it.
CREATE VIEW Total AS
SELECT t.WorkorderID AS WorkorderID,
       CAST(ROUND(t."Grand Total" -
         (SELECT TOTAL(y.PaymentAmount) FROM Payments y WHERE y.WorkorderID = t.WorkorderID))
         AS INTEGER) AS "Amount Due"
FROM TotalTax t;

-- One row per part: the units received for it over all its receipts (0 without any).
CREATE VIEW StockTotal AS
SELECT p.PartID AS PartID,
       (SELECT TOTAL(s.ReceivedAmount) FROM StockTrack s WHERE s.PartID = p.PartID) AS StockTotal
FROM Parts p;

-- Pay of the week, one row per employee. The week's hours are the time sheet's seven days (0
-- without a sheet); the overtime hours are the ones the user moved to Employees.OTHours; the
-- regular hours are the rest (never below 0), so the hours paid are the hours worked.
-- Hours are exact to the hundredth of an hour: the program stores every day's hours and the
-- employee's hours rounded to hundredths, and the pay reads the week and the overtime as whole
-- hundredths, ROUND(hours * 100), so a REAL that holds 2.3 as 2.2999... counts 230 hundredths
-- (seven such days add up to within far less than half a hundredth of their decimal sum). Regular hours
-- pay the billing rate (ten-thousandths), overtime hours one and a half times it: hundredths
-- times rate [times 3/2], rounded half away from zero to the cent once, in integer arithmetic
-- (2.3 h at $18.75 = $43.125 pays $43.13). The gross pay is the sum of the two. Beyond 10,000
-- hours or a rate of $307,445,734.5618 an hour, where 64 bits could no longer hold the product,
-- an amount is Null, never a clamped or rounded figure.
CREATE VIEW WeekPay AS
SELECT EmployeeID, OTHours, Regular,
       CASE WHEN Regular <= 1000000 AND Rate BETWEEN -3074457345618 AND 3074457345618
            THEN (Regular * Rate + CASE WHEN Rate < 0 THEN -5000 ELSE 5000 END) / 10000 * 100
       END AS RegularPay,
       CASE WHEN Overtime BETWEEN 0 AND 1000000 AND Rate BETWEEN -3074457345618 AND 3074457345618
            THEN (3 * Overtime * Rate + CASE WHEN Rate < 0 THEN -10000 ELSE 10000 END) / 20000 * 100
       END AS OvertimePay  -- integer division truncates: the half goes the way of the sign
FROM (
  SELECT e.EmployeeID AS EmployeeID,
         e.OTHours AS OTHours,
         COALESCE(e.BillingRate, 0) AS Rate,
         CAST(ROUND(COALESCE(e.OTHours, 0) * 100) AS INTEGER) AS Overtime,
         MAX(CAST(ROUND((COALESCE(t.Mon, 0) + COALESCE(t.Tues, 0) + COALESCE(t.Wed, 0) + COALESCE(t.Thurs, 0) +
                         COALESCE(t.Fri, 0) + COALESCE(t.Sat, 0) + COALESCE(t.Sun, 0)) * 100) AS INTEGER) -
             CAST(ROUND(COALESCE(e.OTHours, 0) * 100) AS INTEGER), 0) AS Regular
  FROM Employees e LEFT JOIN EmpsTimeTable t ON t.EmployeeID = e.EmployeeID
);

CREATE VIEW Emp_Hours AS
SELECT EmployeeID,
       Regular / 100.0 AS "Total Hours",
       CAST(RegularPay AS INTEGER) AS THours
FROM WeekPay;

CREATE VIEW OTime AS
SELECT EmployeeID,
       OTHours,
       CAST(OvertimePay AS INTEGER) AS OTotal,
       CAST(RegularPay AS INTEGER) AS RHours,
       CAST(RegularPay + OvertimePay AS INTEGER) AS TWages
FROM WeekPay;

-- OTHours is the employee's own column; the computed columns cannot be written.
CREATE TRIGGER OTimeUpdate INSTEAD OF UPDATE ON OTime
BEGIN
  SELECT RAISE(ABORT, 'Only OTHours of OTime can be changed')
  WHERE NEW.EmployeeID IS NOT OLD.EmployeeID OR NEW.OTotal IS NOT OLD.OTotal
     OR NEW.RHours IS NOT OLD.RHours OR NEW.TWages IS NOT OLD.TWages;
  UPDATE Employees SET OTHours = NEW.OTHours WHERE EmployeeID = OLD.EmployeeID;
END;

-- One row per deduction row: the seven amounts added up exactly; exemptions take no part. A
-- total that 64 bits cannot hold is Null, never a clamped figure.
CREATE VIEW Tax_Query AS
SELECT EmpID, CASE WHEN typeof(Total) = 'integer' THEN Total END AS TotalDED
FROM (
  SELECT EmpID,
         COALESCE(statetax, 0) + COALESCE(fedtax, 0) + COALESCE(socialsec, 0) + COALESCE(fica, 0) +
         COALESCE(advance, 0) + COALESCE(garn, 0) + COALESCE(childsupport, 0) AS Total
  FROM Tax
);
