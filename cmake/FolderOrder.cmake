# The folders of the program, lowest first. A file may include the headers of its own
# folder and of the folders before it, never of one after it. An entry may name a
# sub-folder (documents/conversions) to place it apart from the rest of its folder;
# a file belongs to the longest entry its path starts with.
set(CORVELAN_FOLDER_ORDER
    framework
    languages
    shuttle/schema
    admin
    masters
    items
    documents
    sales
    purchases
    manufacturing
    finance
    logistics
    sales/conversions
    tools
    shuttle
    shell
    dbdd)
