 MADE = "";
 FINISH_1 = "mat \"A\"";
 MARGIN =  2.50; 
 HOLES =  4;
CD_COMPONENT = "K06";
DS_COMPONENT = "Rail \"top\"";
CD_COLOR = "OAK";
ALPHA = 0.90;
RED   = 0.50196;
GREEN = 0.37647;
BLUE  = 0.25098;
DIM_X = 600.00;
ANCHO = 600.00;
WIDTH = 600.00;
DIM_Y = 400.00;
DIM_Z = 19.00;
PRICE = 12.34;
PACKAGE = 3;
MNF_PATH = "A/B";
PROGRAM_ID = "P\\1";
PROG_ID = "P\\1";
EXPLANATION = "two\nlines";

/* Abobe the original code */
/* Saving Script */

module ModK06() { square([10, 20]); }

/* Next Code is for allow the module to be called from out of this file */
module ModK06_001(){                                             
   ModK06();   
}                                                                         
