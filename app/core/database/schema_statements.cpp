/*
 * Holds the SQL text that builds a new file: createTablesScript for the main tables and their
 * first indexes, createSicknessTableScript for employee_sickness, and insertSettingsSeedStatement
 * for the settings row. In schema_migrations, createSchema runs only on a file at user_version 0,
 * inside prepareSchema's exclusive transaction. It runs createTablesScript first, then adds the
 * kRepairedColumns columns these tables lack, and runs the seed statement last. Nothing here looks
 * at what the file already holds. The statements use plain CREATE TABLE and CREATE INDEX, so they
 * fail on a file that already has any of these tables or indexes.
 */
#include "core/database/schema_statements.h"

namespace vexlow::schema {

QString createTablesScript() {
    // Columns with DEFAULT (datetime('now')) take SQLite's current UTC time as text when an insert
    // leaves them out; no trigger here refreshes updated_at, so an update has to set it.
    // AUTOINCREMENT keeps the ids of deleted rows from being handed out again. The bonus link to
    // employment_records has no ON DELETE action, so an employment record cannot be deleted on its
    // own while bonuses point at it, but deleting the employee removes both in one statement.
    // audit_log, and the company_id of the notes tables, have no foreign key, so those rows
    // outlive what they name. The six closing indexes are the first ones; prepareSchema adds the
    // kAddedIndexes ones, whose names differ from these, to this and every other file.
    return QStringLiteral(R"sql(
CREATE TABLE app_settings (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    default_company_id INTEGER,
    date_format TEXT NOT NULL DEFAULT 'dd/MM/yyyy',
    currency_symbol TEXT NOT NULL DEFAULT '£',
    tax_year_start TEXT NOT NULL DEFAULT '06/04',
    theme TEXT NOT NULL DEFAULT 'light',
    mask_sensitive_data INTEGER NOT NULL DEFAULT 1,
    show_cost_breakdown INTEGER NOT NULL DEFAULT 1,
    default_pay_period TEXT NOT NULL DEFAULT 'monthly',
    default_report_format TEXT NOT NULL DEFAULT 'portrait',
    paper_size TEXT NOT NULL DEFAULT 'A4',
    updated_at TEXT NOT NULL DEFAULT (datetime('now')),
    demo_data_installed INTEGER NOT NULL DEFAULT 0,
    demo_company_ids TEXT,
    demo_employee_ids TEXT,
    demo_subcontractor_ids TEXT
);

CREATE TABLE companies (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    trading_name TEXT,
    company_registration_number TEXT,
    vat_number TEXT,
    industry TEXT,
    address_line1 TEXT,
    address_line2 TEXT,
    town TEXT,
    county TEXT,
    postcode TEXT,
    phone TEXT,
    email TEXT,
    logo_path TEXT,
    report_header TEXT,
    report_footer TEXT DEFAULT 'This document contains confidential commercial information.',
    default_email_subject TEXT DEFAULT 'Labour Cost Report',
    default_email_body TEXT,
    is_active INTEGER NOT NULL DEFAULT 1,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    updated_at TEXT NOT NULL DEFAULT (datetime('now'))
);

CREATE TABLE company_defaults (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    company_id INTEGER NOT NULL,
    default_weekly_hours REAL NOT NULL DEFAULT 40,
    default_working_days_per_week REAL NOT NULL DEFAULT 5,
    default_holiday_entitlement REAL NOT NULL DEFAULT 28,
    default_holiday_calc_method TEXT NOT NULL DEFAULT 'fixed_days',
    default_pay_period TEXT NOT NULL DEFAULT 'monthly',
    default_pension_basis TEXT NOT NULL DEFAULT 'qualifying',
    default_employer_pension_pct REAL NOT NULL DEFAULT 3.0,
    pension_lower_threshold REAL NOT NULL DEFAULT 6240,
    pension_upper_threshold REAL NOT NULL DEFAULT 50270,
    ni_secondary_threshold REAL NOT NULL DEFAULT 5000,
    employer_ni_rate REAL NOT NULL DEFAULT 15.0,
    employment_allowance_enabled INTEGER NOT NULL DEFAULT 0,
    employment_allowance_amount REAL NOT NULL DEFAULT 10500,
    ssp_weekly_rate REAL NOT NULL DEFAULT 123.25,
    apprenticeship_levy_enabled INTEGER NOT NULL DEFAULT 0,
    default_overtime_multiplier REAL NOT NULL DEFAULT 1.5,
    default_uniform_ppe REAL NOT NULL DEFAULT 0,
    default_training REAL NOT NULL DEFAULT 0,
    default_tools REAL NOT NULL DEFAULT 0,
    default_recruitment REAL NOT NULL DEFAULT 0,
    default_travel REAL NOT NULL DEFAULT 0,
    effective_date TEXT NOT NULL,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    FOREIGN KEY (company_id) REFERENCES companies(id) ON DELETE CASCADE
);

CREATE TABLE employees (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    employee_number TEXT,
    first_name TEXT NOT NULL,
    last_name TEXT NOT NULL,
    preferred_name TEXT,
    date_of_birth TEXT,
    ni_number TEXT,
    address_line1 TEXT,
    address_line2 TEXT,
    town TEXT,
    county TEXT,
    postcode TEXT,
    phone TEXT,
    email TEXT,
    emergency_contact_name TEXT,
    emergency_contact_phone TEXT,
    photo_path TEXT,
    is_active INTEGER NOT NULL DEFAULT 1,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    updated_at TEXT NOT NULL DEFAULT (datetime('now'))
);

CREATE TABLE employment_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    employee_id INTEGER NOT NULL,
    company_id INTEGER NOT NULL,
    job_title TEXT NOT NULL,
    department TEXT,
    pay_type TEXT NOT NULL DEFAULT 'hourly',
    pay_rate REAL NOT NULL,
    pay_period TEXT NOT NULL DEFAULT 'monthly',
    contracted_hours_per_week REAL NOT NULL DEFAULT 40,
    overtime_rate_multiplier REAL DEFAULT 1.5,
    holiday_entitlement REAL NOT NULL DEFAULT 28,
    holiday_calc_method TEXT NOT NULL DEFAULT 'fixed_days',
    working_days_per_week REAL NOT NULL DEFAULT 5,
    employer_pension_pct REAL NOT NULL DEFAULT 3.0,
    pension_basis TEXT NOT NULL DEFAULT 'qualifying',
    is_ni_exempt INTEGER NOT NULL DEFAULT 0,
    is_apprentice INTEGER NOT NULL DEFAULT 0,
    recruitment_source TEXT,
    recruitment_cost REAL DEFAULT 0,
    uniform_ppe REAL DEFAULT 0,
    training REAL DEFAULT 0,
    tools REAL DEFAULT 0,
    travel REAL DEFAULT 0,
    other_overhead REAL DEFAULT 0,
    other_overhead_notes TEXT,
    start_date TEXT NOT NULL,
    end_date TEXT,
    effective_date TEXT NOT NULL,
    is_current INTEGER NOT NULL DEFAULT 1,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    FOREIGN KEY (employee_id) REFERENCES employees(id) ON DELETE CASCADE,
    FOREIGN KEY (company_id) REFERENCES companies(id) ON DELETE CASCADE
);

CREATE TABLE employee_bonuses (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    employment_record_id INTEGER NOT NULL,
    employee_id INTEGER NOT NULL,
    company_id INTEGER NOT NULL,
    bonus_type TEXT NOT NULL DEFAULT 'fixed',
    bonus_amount REAL,
    bonus_percentage REAL,
    bonus_frequency TEXT NOT NULL DEFAULT 'annual',
    notes TEXT,
    effective_date TEXT NOT NULL,
    is_current INTEGER NOT NULL DEFAULT 1,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    FOREIGN KEY (employment_record_id) REFERENCES employment_records(id),
    FOREIGN KEY (employee_id) REFERENCES employees(id) ON DELETE CASCADE,
    FOREIGN KEY (company_id) REFERENCES companies(id) ON DELETE CASCADE
);

CREATE TABLE employee_documents (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    employee_id INTEGER NOT NULL,
    document_name TEXT NOT NULL,
    document_type TEXT NOT NULL DEFAULT 'other',
    file_path TEXT NOT NULL,
    file_size INTEGER,
    is_sensitive INTEGER NOT NULL DEFAULT 0,
    notes TEXT,
    uploaded_at TEXT NOT NULL DEFAULT (datetime('now')),
    FOREIGN KEY (employee_id) REFERENCES employees(id) ON DELETE CASCADE
);

CREATE TABLE subcontractors (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    entity_type TEXT NOT NULL DEFAULT 'sole_trader',
    first_name TEXT,
    last_name TEXT,
    business_name TEXT,
    company_registration_number TEXT,
    vat_number TEXT,
    vat_registered INTEGER NOT NULL DEFAULT 0,
    utr_number TEXT,
    ni_number TEXT,
    primary_contact_name TEXT,
    primary_contact_role TEXT,
    primary_contact_phone TEXT,
    primary_contact_email TEXT,
    secondary_contact_name TEXT,
    secondary_contact_role TEXT,
    secondary_contact_phone TEXT,
    secondary_contact_email TEXT,
    address_line1 TEXT,
    address_line2 TEXT,
    town TEXT,
    county TEXT,
    postcode TEXT,
    phone TEXT,
    email TEXT,
    public_liability_provider TEXT,
    public_liability_amount REAL,
    public_liability_expiry TEXT,
    professional_indemnity_provider TEXT,
    professional_indemnity_amount REAL,
    professional_indemnity_expiry TEXT,
    other_insurance_notes TEXT,
    other_insurance_amount REAL,
    other_insurance_expiry TEXT,
    right_to_work_verified INTEGER NOT NULL DEFAULT 0,
    right_to_work_date TEXT,
    is_active INTEGER NOT NULL DEFAULT 1,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    updated_at TEXT NOT NULL DEFAULT (datetime('now'))
);

CREATE TABLE subcontractor_company_links (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    subcontractor_id INTEGER NOT NULL,
    company_id INTEGER NOT NULL,
    trade TEXT,
    rate_type TEXT NOT NULL DEFAULT 'hourly',
    rate_amount REAL NOT NULL,
    pay_period TEXT NOT NULL DEFAULT 'weekly',
    vat_rate REAL NOT NULL DEFAULT 20.0,
    travel_expenses REAL DEFAULT 0,
    material_expenses REAL DEFAULT 0,
    other_expenses REAL DEFAULT 0,
    other_expenses_notes TEXT,
    effective_date TEXT NOT NULL,
    is_current INTEGER NOT NULL DEFAULT 1,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    FOREIGN KEY (subcontractor_id) REFERENCES subcontractors(id) ON DELETE CASCADE,
    FOREIGN KEY (company_id) REFERENCES companies(id) ON DELETE CASCADE
);

CREATE TABLE subcontractor_documents (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    subcontractor_id INTEGER NOT NULL,
    document_name TEXT NOT NULL,
    document_type TEXT NOT NULL DEFAULT 'other',
    file_path TEXT NOT NULL,
    file_size INTEGER,
    is_sensitive INTEGER NOT NULL DEFAULT 0,
    notes TEXT,
    uploaded_at TEXT NOT NULL DEFAULT (datetime('now')),
    FOREIGN KEY (subcontractor_id) REFERENCES subcontractors(id) ON DELETE CASCADE
);

CREATE TABLE projects (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    company_id INTEGER NOT NULL,
    project_name TEXT NOT NULL,
    project_number TEXT,
    client_name TEXT,
    client_contact_name TEXT,
    client_contact_phone TEXT,
    client_contact_email TEXT,
    description TEXT,
    status TEXT NOT NULL DEFAULT 'active',
    quoted_value REAL,
    quoted_labour_cost REAL,
    target_labour_cost REAL,
    charge_out_rate REAL,
    charge_out_rate_type TEXT DEFAULT 'hourly',
    start_date TEXT,
    expected_end_date TEXT,
    actual_end_date TEXT,
    notes TEXT,
    is_active INTEGER NOT NULL DEFAULT 1,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    updated_at TEXT NOT NULL DEFAULT (datetime('now')),
    FOREIGN KEY (company_id) REFERENCES companies(id) ON DELETE CASCADE
);

CREATE TABLE project_employee_assignments (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    project_id INTEGER NOT NULL,
    employee_id INTEGER NOT NULL,
    company_id INTEGER NOT NULL,
    role_on_project TEXT,
    assigned_from TEXT NOT NULL,
    assigned_to TEXT,
    allocated_hours REAL,
    actual_hours REAL DEFAULT 0,
    overtime_hours REAL DEFAULT 0,
    notes TEXT,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    FOREIGN KEY (project_id) REFERENCES projects(id) ON DELETE CASCADE,
    FOREIGN KEY (employee_id) REFERENCES employees(id),
    FOREIGN KEY (company_id) REFERENCES companies(id)
);

CREATE TABLE project_subcontractor_assignments (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    project_id INTEGER NOT NULL,
    subcontractor_id INTEGER NOT NULL,
    company_id INTEGER NOT NULL,
    scope_of_work TEXT,
    assigned_from TEXT NOT NULL,
    assigned_to TEXT,
    agreed_amount REAL,
    actual_cost REAL DEFAULT 0,
    po_contract_number TEXT,
    notes TEXT,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    FOREIGN KEY (project_id) REFERENCES projects(id) ON DELETE CASCADE,
    FOREIGN KEY (subcontractor_id) REFERENCES subcontractors(id),
    FOREIGN KEY (company_id) REFERENCES companies(id)
);

CREATE TABLE quick_calculations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    company_id INTEGER,
    label TEXT NOT NULL,
    description TEXT,
    pay_type TEXT NOT NULL DEFAULT 'hourly',
    pay_rate REAL NOT NULL,
    pay_period TEXT NOT NULL DEFAULT 'monthly',
    hours_per_week REAL NOT NULL DEFAULT 40,
    working_days_per_week REAL NOT NULL DEFAULT 5,
    overtime_rate_multiplier REAL DEFAULT 1.5,
    overtime_hours_per_week REAL DEFAULT 0,
    holiday_entitlement REAL DEFAULT 28,
    holiday_calc_method TEXT DEFAULT 'fixed_days',
    employer_pension_pct REAL DEFAULT 3.0,
    pension_basis TEXT DEFAULT 'qualifying',
    bonus_lines TEXT,
    ni_secondary_threshold REAL DEFAULT 5000,
    employer_ni_rate REAL DEFAULT 15.0,
    employment_allowance_enabled INTEGER DEFAULT 0,
    employment_allowance_amount REAL DEFAULT 10500,
    pension_lower_threshold REAL DEFAULT 6240,
    pension_upper_threshold REAL DEFAULT 50270,
    uniform_ppe REAL DEFAULT 0,
    training REAL DEFAULT 0,
    tools REAL DEFAULT 0,
    recruitment REAL DEFAULT 0,
    travel REAL DEFAULT 0,
    other_overhead REAL DEFAULT 0,
    other_overhead_notes TEXT,
    total_cost_weekly REAL,
    total_cost_monthly REAL,
    total_cost_annual REAL,
    cost_breakdown_json TEXT,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    FOREIGN KEY (company_id) REFERENCES companies(id) ON DELETE SET NULL
);

CREATE TABLE audit_log (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    entity_type TEXT NOT NULL,
    entity_id INTEGER NOT NULL,
    company_id INTEGER,
    action TEXT NOT NULL,
    field_name TEXT,
    old_value TEXT,
    new_value TEXT,
    notes TEXT,
    created_at TEXT NOT NULL DEFAULT (datetime('now'))
);

CREATE TABLE employee_notes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    employee_id INTEGER NOT NULL,
    company_id INTEGER,
    note_text TEXT NOT NULL,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    FOREIGN KEY (employee_id) REFERENCES employees(id) ON DELETE CASCADE
);

CREATE TABLE subcontractor_notes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    subcontractor_id INTEGER NOT NULL,
    company_id INTEGER,
    note_text TEXT NOT NULL,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    FOREIGN KEY (subcontractor_id) REFERENCES subcontractors(id) ON DELETE CASCADE
);

CREATE TABLE project_notes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    project_id INTEGER NOT NULL,
    note_text TEXT NOT NULL,
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    FOREIGN KEY (project_id) REFERENCES projects(id) ON DELETE CASCADE
);

CREATE INDEX idx_employment_records_employee ON employment_records (employee_id);
CREATE INDEX idx_employment_records_company ON employment_records (company_id);
CREATE INDEX idx_employment_records_current ON employment_records (is_current);
CREATE INDEX idx_audit_log_entity ON audit_log (entity_type, entity_id);
CREATE INDEX idx_project_assignments_project ON project_employee_assignments (project_id);
CREATE INDEX idx_subcontractor_links_company ON subcontractor_company_links (company_id);
)sql");
}

// Builds employee_sickness and its one index; a row goes when either its employee or its company
// is deleted. The table already has ssp_dates and calculation_basis, the two columns that
// kSspSelectionColumns adds where missing, so a table made from this text needs neither added and
// addMissingColumns leaves it as it is. Like the main script it uses plain CREATE TABLE and CREATE
// INDEX, so running it against a file that already has the table fails.
QString createSicknessTableScript() {
    // The CHECKs refuse a row with negative qualifying_days or amount, a status other than
    // 'estimate' or 'paid', or an end_date that sorts before its start_date. That last test
    // compares text, so it orders dates correctly only when they are written year first with
    // fixed-width fields; day-first text would compare by day. An insert with amount -1 or status
    // 'draft' fails with SQLite's constraint error. An insert that leaves out calculation_basis
    // gets 'legacy', and one that leaves out notes gets empty text, so neither breaks NOT NULL.
    return QStringLiteral(R"sql(
CREATE TABLE employee_sickness (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    employee_id INTEGER NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    start_date TEXT NOT NULL,
    end_date TEXT NOT NULL,
    qualifying_weekdays TEXT NOT NULL,
    qualifying_days INTEGER NOT NULL CHECK (qualifying_days >= 0),
    average_weekly_earnings REAL,
    ssp_dates TEXT,
    calculation_basis TEXT NOT NULL DEFAULT 'legacy',
    amount REAL NOT NULL CHECK (amount >= 0),
    status TEXT NOT NULL CHECK (status IN ('estimate', 'paid')),
    notes TEXT NOT NULL DEFAULT '',
    created_at TEXT NOT NULL DEFAULT (datetime('now')),
    updated_at TEXT NOT NULL DEFAULT (datetime('now')),
    CHECK (end_date >= start_date)
);

CREATE INDEX idx_sickness_employee_company ON employee_sickness (employee_id, company_id);
)sql");
}

// Adds one app_settings row whose values match the column defaults; the columns it leaves out take
// theirs, so demo_data_installed is 0 and default_company_id is NULL. Each run adds another row,
// because nothing in the statement looks for an existing one, and createSchema runs it once, on a
// file at version 0, after the tables exist.
QString insertSettingsSeedStatement() {
    // On a table that has never held a row, AUTOINCREMENT gives this row id 1; the date format and
    // tax year start are stored as text exactly as written.
    return QStringLiteral(
        "INSERT INTO app_settings (date_format, currency_symbol, tax_year_start, theme, mask_sensitive_data, "
        "show_cost_breakdown, default_pay_period) VALUES ('dd/MM/yyyy', '£', '06/04', 'light', 1, 1, "
        "'monthly')");
}

} // namespace vexlow::schema
