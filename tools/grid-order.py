#!/usr/bin/env python3
# Writes a job order of 4,000 windows over a grid of the entry's choices with the shipped
# catalogue's ids: mostly windows the catalogue can build, some refused by each rule, some left
# incomplete. Used by tools/compare-outputs.sh. Usage: tools/grid-order.py OUT.km4
import random
import sys
random.seed(7)
rows=[]
n=4000
def pick(good,bad,p=0.9):
    return random.choice(good) if random.random()<p else random.choice(bad)
out=['<?xml version="1.0" encoding="utf-8"?>','<km4_root>','  <Versione>1.25</Versione>','  <Cliente>Grid</Cliente>','  <Descrizione>grid</Descrizione>','  <Estrusore>-1000</Estrusore>','  <Profilo>-1</Profilo>','  <Serramenti>',f'    <Numero>{n}</Numero>']
for i in range(n):
    tip=random.randint(0,1); com=random.randint(0,1)
    f=dict(Nome=f'G{i}',Quantita=random.randint(1,4),LarghezzaAnta=pick([360,430,500,640,800,849,random.randint(430,849),random.randint(430,849),1000,1200,1400,1500,1700],[300,359,429,850,1401,1501,1701]),
      AltezzaAnta=pick([700,800,1000,1200,1500,1800,2100,2400,2700,random.randint(700,2700)],[699,2701]),
      SpessoreVetro=pick([4,6,10,12,16,20,24,random.randint(4,30)],[0,3,40,50,51]),Tipologia=tip,
      LarghezzaAntaAffiancata=pick([300,500,700,900],[0]) if tip else 0,
      Manovra=random.randint(0,1),Fulcro=pick([1],[0],0.6),Apertura=random.randint(0,1),Confezionamento=random.randint(0,1),
      TipoCerniera=pick([1,2,3,4,5,6],[0]),FinituraCernieraID=pick([1,1,3],[-1]),TipoComando=com,
      CodiceComandoID=-7,FinituraComandoID=pick([1],[-1]),
      Kit6PuntiChiusura=random.randint(0,1),Kit8PuntiChiusura=random.randint(0,1),AltCremMartInf350=random.randint(0,1),AltCremonese300=random.randint(0,1),
      NRostriAntiEffrazione=random.choice([0,0,1,2,3,6]),ChiusuraAntaAffiancata=random.randint(0,1) if tip else 0,
      FerrogliereID=pick([1768],[-1]) if tip else -1,PalettoID=pick([1760],[-1]) if tip else -1)
    if f['CodiceComandoID']==-7:
        ap=f['Apertura']; man=f['Manovra']
        if com: opts=[1132,1134] if ap else [1131,1133]
        else:
            cre={1117:(0,1,0),1118:(0,1,1),1119:(1,1,0),1120:(1,1,1),1121:(1,0,0),1122:(1,0,1),1123:(1,1,2)}
            opts=[k for k,(lo,tr,side) in cre.items() if (lo if man else tr) and (side==2 or side==ap)]
        f['CodiceComandoID']=pick(opts,[-1,-100],0.93)
    out.append(f'    <Serramento{i}>')
    for k,v in f.items(): out.append(f'      <{k}>{v}</{k}>')
    out.append('      <Articoli>\n        <Numero>0</Numero>\n      </Articoli>')
    out.append(f'    </Serramento{i}>')
out+=['  </Serramenti>','</km4_root>','']
open(sys.argv[1],'w',encoding='utf-8').write('\n'.join(out))
